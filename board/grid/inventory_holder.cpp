/*
 * Decides whether an item dropped on the inventory button may go in. An accepted item is marked
 * through SetIsDropInventory, and its own release acts on that mark afterwards. The tutorial is
 * told at once about most refusals and after half a second about an accepted drop; a chest that is
 * being unlocked gets a notification instead.
 */
#include "board/grid/inventory_holder.h"

#include "board/inventory/inventory_panel_controller.h"
#include "board/items/item_controller.h"
#include "board/screen/game_play_controller.h"
#include "board/screen/game_play_state.h"
#include "engine/text/localization.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/sound/audio_controller.h"

namespace plume {
namespace {

constexpr float kAcceptedSeconds = 0.5f;

void TellTutorial() {
    Bus().Send(LarkMessageType::OnTutorial20000000);
}

}  // namespace

void InventoryHolder::OnDrop(const Pointer& pointer) {
    if (!GamePlayController::Instance().CurrentMoveItem) return;
    ItemController* item = pointer.dragged ? pointer.dragged->Get<ItemController>() : nullptr;
    if (item == nullptr) return TellTutorial();
    if (!Data().CanPutItemInInventory()) {
        GamePlayState::Instance().ShowNotification("Inventory's full");
        return TellTutorial();
    }
    const ItemPtr record = item->GetIngameItemData();
    if (record->ITEM_STATUS != ITEM_STATUS::NONE) return TellTutorial();
    if (item->GetItemDataBase().ItemType == item_kind::kChest && record->UnlockStart == IngameItemData::kUnlocking) {
        return GamePlayState::Instance().ShowNotification(Translate("warning_inventory"));
    }
    item->SetIsDropInventory(true);
    // The release that follows will refuse a busy appliance, which must not look accepted.
    if (record->strItemCookHolder.empty()) ShowAccepted();
    // Runs for a busy appliance too, where the effect was not shown and hiding it changes nothing.
    After(RealSeconds(kAcceptedSeconds), [this] {
        effect->SetActive(false);
        TellTutorial();
    });
}

void InventoryHolder::ShowAccepted() const {
    // Switching off first restarts the effect when a previous drop still shows it.
    effect->SetActive(false).SetActive(true);
    tween::PunchScale(node(), 0.25f, kAcceptedSeconds);
    Audio().PlaySoundGamePlay("sfx_spawn_manual");
}

void InventoryHolder::OnPointerClick() const {
    // The flag blocks clicks alone; OnDrop does not look at it.
    if (CanClick) ipc->OnShow();
}

}  // namespace plume
