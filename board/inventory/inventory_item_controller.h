#pragma once

#include "engine/core/scenes.h"
#include "foundation/data/ingame_item_data.h"

namespace plume {

class DisplayItem;
class Label;

/// A cell of the inventory. With a record, a tap takes that item out; with only an id, it is just a picture.
class InventoryItemController : public Component {
public:
    static constexpr float kSize = 152;

    static InventoryItemController& Spawn(Node& parent);

    void SetUpData(const std::string& IDItem, bool showCobweeb = false) const;
    void SetUpData(ItemPtr record);
    virtual void OnItemClick();
    void OnBtnInfoClick() const;

    ItemPtr iid;
    Ref<DisplayItem> cell;
    Ref<Node> Cobweeb;
    Ref<Node> BtnInfo;
};

/// The cell that sells the next slot for gems.
class InventoryItemBuySlotController : public InventoryItemController {
public:
    static InventoryItemBuySlotController& Spawn(Node& parent, int cost);

    void OnItemClick() override;

    Ref<Label> txtCost;
};

/// The cell that leads to the pack of slots.
class InventoryItemIAPSlotController : public InventoryItemController {
public:
    static InventoryItemIAPSlotController& Spawn(Node& parent);

    static void BTN_BuyInventoryPack();
};

}  // namespace plume
