#pragma once

#include "engine/core/node.h"
#include "foundation/messaging/message.h"

namespace plume {

/// Binds a view to a pack by its name. Any purchase ends the forced ads, which the view's child "RemoveAdsIcon" says
/// for as long as the player has made none.
class CustomPack : public Component, public IMessageHandle {
public:
    std::string packName;
    float price = 0;
    bool autoSetupPack = true;
    Ref<Node> iconRemoveAds;

    void SetupPack(std::string name);
    void SetActiveIconAds() const;
    void Handle(const Message& /*message*/) override { SetActiveIconAds(); }

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace plume
