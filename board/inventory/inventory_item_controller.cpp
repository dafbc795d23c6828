/*
 * Handles what an inventory cell shows and what a tap on it does, leaving the work on the save and
 * the board to the inventory panel.
 */
#include "board/inventory/inventory_item_controller.h"

#include "board/inventory/inventory_panel_controller.h"
#include "board/items/effect_item_controller.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/items/display_item.h"
#include "shop/inventory_pack/inventory_pack_controller.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

InventoryPanelController& Panel() {
    return *UIController::Instance().InventoryPanelController;
}

}  // namespace

void InventoryItemController::SetUpData(const std::string& IDItem, bool showCobweeb) const {
    cell->Show(IDItem);
    cell->image->node().grey = showCobweeb;
    // The cell for the pack of slots is built without a cobweb and still comes through here.
    if (Cobweeb) Cobweeb->SetActive(showCobweeb);
}

void InventoryItemController::SetUpData(ItemPtr record) {
    iid = std::move(record);
    SetUpData(iid->ID);
    BtnInfo->SetActive(true);
}

void InventoryItemController::OnItemClick() {
    // A successful tap rebuilds the panel and destroys this cell; a further tap on the doomed cell
    // must not take the same item out again.
    if (!iid || node().IsDoomed()) return;
    if (Panel().OnItemClick(iid)) return Panel().SetUpData();
    ui::PlaySound("sfx_cant_spawn");
    node().Get<EffectItemController>()->Flash(ITEM_EFFECT::goFull);
}

void InventoryItemController::OnBtnInfoClick() const {
    UIController::Instance().ShowLisItemByItemTypeID(cell->Id);
}

void InventoryItemBuySlotController::OnItemClick() {
    Panel().OnBuySlot();
}

void InventoryItemIAPSlotController::BTN_BuyInventoryPack() {
    InventoryPackController::Spawn();
}

}  // namespace plume
