#pragma once

#include "engine/core/component.h"
#include "foundation/data/ingame_item_data.h"

namespace plume {

class DisplayItem;
class Label;

/// The button that shows the first item of the reward queue, and puts it on the board when tapped. The board makes a
/// new one for each item.
class ItemInQueueController : public Component {
public:
    static ItemInQueueController& Spawn(Node& parent, ItemPtr record);

    void SetUpData(ItemPtr record);
    void UpDateNumber() const;
    void OnClick();
    void SetHandTutOff() const;

    ItemPtr iid;
    Ref<DisplayItem> cell;
    Ref<Label> txtNumber;
    Ref<Node> notification;
    Ref<Node> goHand;

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine InviteTaps();
};

}  // namespace plume
