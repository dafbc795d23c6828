#pragma once

#include "engine/graphics/image.h"
#include "engine/text/label.h"

namespace plume {

/// Celebrates an item that the player has made for the first time. The reward pop-up on the same node pays for it.
class DiscoveryRewardsPanel : public Component {
public:
    static Node& Build(Node& parent);

    Ref<Label> txtItemName;
    Ref<Label> txtItemDes;
    Ref<Image> imgIcon;

    void SetUpData(const std::string& ItemID, int Level) const;
};

}  // namespace plume
