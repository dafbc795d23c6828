#pragma once

#include "foundation/data/ingame_item_data.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

class InventoryItemController;
class InventoryLineController;

/// The store beside the board: gives stored items back, and sells more slots. The scene keeps it between openings.
class InventoryPanelController : public PopupController {
public:
    static constexpr int kMostSlots = 32;
    /// The pack of slots is offered up to this many.
    static constexpr int kMostSlotsForPack = 28;

    /// Builds it closed. Items fly out of `button`.
    static InventoryPanelController& Build(Node& parent, Node& button);

    void OnShow();
    void OnHide() const;
    /// Makes the cells anew from the save.
    void SetUpData();
    /// Puts a stored item on the board; false when that is full.
    bool OnItemClick(const ItemPtr& iid) const;
    void OnBuySlot();

    /// The stored items' cells, in the order of the save.
    std::vector<Ref<InventoryItemController>> inventoryItemControllers;
    std::vector<Ref<InventoryLineController>> inventoryLineControllers;
    int BuySlotCost = 0;

    Ref<Node> BtnInventory;
    Ref<Node> TaskContent;
    Ref<Label> txtSlots;
    /// Tells a new player, who has no shop yet, that the gems are short.
    Ref<Node> textNoti;

private:
    void OnCreate() override;
    /// The row that takes the next cell; a new one when the last is full.
    Node& RowWithRoom();
    void AddEmptyCell();
    /// Makes the frame tall enough for the rows, as far as the screen allows.
    void FitRows() const;
};

}  // namespace plume
