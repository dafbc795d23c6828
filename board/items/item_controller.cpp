// The drag, and what its release means. Merges, taps, cooking and magic have files of their own.

#include "board/items/item_controller.h"

#include "board/grid/board_controller.h"
#include "board/screen/game_play_state.h"
#include "board/screen/tutorial_markers.h"
#include "engine/text/localization.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/tools/pool/smart_pool.h"
#include "foundation/ui/sound/audio_controller.h"

namespace plume {

// Does nothing for an item that is already off the board, so the view goes back to the pool only
// from an item that was still on it.
void ItemController::OnRemove() {
    if (!IsOnBoard()) return;
    // Removal in mid-drag must clear the flag: OnEndDrag then returns at once instead of acting on
    // an item that is gone.
    if (std::exchange(isDragged_, false)) Board().CheckAllItemOnBoardAndSetOpacityTo1();
    BaseItemController::OnRemove();
    Brenmar::Tools::SmartPool::Instance().Despawn(node());
}

bool ItemController::IsHeldByCookingTutorial() const {
    if (Data().Level() != cooking_lesson::kLevel || itemData->ID != cooking_lesson::kStove) return false;
    const CookingStepMarker* step = FindByType<CookingStepMarker>();
    return step != nullptr && !step->isDoneTut;
}

void ItemController::OnBeginDrag(const Pointer& /*pointer*/) {
    if (!CanMove() || !Board().GlobalMove() || Board().CurrentMoveItem || IsHeldByCookingTutorial()) return;
    isDragged_ = true;
    Board().CheckKillCanMergeAnimation(*this);
    Lift();
    Audio().PlaySfx("sfx_pick_up");
    if (IsKind(item_kind::kMagic)) Board().CheckAllItemFitWithItemType9(itemDataBase->ItemTypeID);
}

void ItemController::OnDrag(const Pointer& pointer) {
    if (isDragged_ && Board().GlobalMove()) node().SetCanvasPosition(pointer.position);
}

void ItemController::OnEndDrag(const Pointer& pointer) {
    // A drag that OnBeginDrag refused never set the flag, so its release ends here.
    if (!std::exchange(isDragged_, false)) return;
    if (IsKind(item_kind::kMagic)) Board().CheckAllItemOnBoardAndSetOpacityTo1();
    if (pointer.isCancelled || !Board().GlobalMove()) return ReturnToOrigin();
    if (TryDropIntoInventory()) return;
    ReleaseOnBoard();
    Board().CheckSubTypeDrop();
}

bool ItemController::TryDropIntoInventory() {
    // The flag is spent whatever the outcome. An item with something cooking gets the notice and
    // returns false, so OnEndDrag goes on to treat the release as one on the board.
    if (!std::exchange(IsDropInventory, false)) return false;
    if (!itemData->strItemCookHolder.empty()) {
        GamePlayState::Instance().ShowNotification(Translate("warning_inventory"));
        return false;
    }
    const ItemPtr stored = itemData;
    DropIntoInventory();
    Bus().Send(LarkMessageType::OnItemSpawned, stored->ID, stored->ITEM_STATUS);
    Bus().Send(LarkMessageType::OnItemOnBoardChange);
    return true;
}

void ItemController::ReleaseOnBoard() {
    if (!placeHolderParent) return ReturnToOrigin();
    if (IItem* target = placeHolderParent->GetIItem()) return ReleaseOn(*target);
    OnMoveToPlaceHolderParent();
    OnReSelectItem();
    Audio().PlaySfx("sfx_put_down");
}

void ItemController::ReleaseOn(IItem& target) {
    const ItemPtr dragged = itemData;
    const ItemPtr occupant = target.GetIngameItemData();
    // The first fit wins: merge, cook, magic, swap, and failing all of them the flight home.
    // Merging and cooking ask both sides, the dragged view about the id and the occupant's record
    // about its own state.
    if (CanMerge(occupant->ID) && occupant->CanMerge()) {
        const std::string mergedId = OnMerge(target);
        Bus().Send(LarkMessageType::OnItemMerged, mergedId);
    } else if (CanCooking(occupant->ID) && occupant->CanCooking()) {
        OnCooking(target);
        Bus().Send(LarkMessageType::OnItemCooked, dragged->ID);
    } else if (FitsMagic(target)) {
        // This only opens the panel; the target is replaced later, in OnConfirmMagic.
        OnMagic(target);
        Bus().Send(LarkMessageType::OnItemMagic, dragged->ID);
    } else if (occupant->CanMove()) {
        OnSwap();
        Audio().PlaySfx("sfx_put_down");
    } else {
        ReturnToOrigin();
    }
}

void ItemController::ReturnToOrigin() {
    // The flight home needs the starting cell, which RemovePlaceHolder forgets, so that call comes
    // last.
    DoResetLocalPosition();
    OnReSelectItem();
    RemovePlaceHolder();
}

}  // namespace plume
