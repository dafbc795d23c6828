/*
 * Times the side drops of an item by a stamp in its record, and puts the ready ones into empty
 * cells next to it. `OnTick` recharges or shows the clock, and `DropItem` spends the stock;
 * neither calls the other, and they meet in the counts of the shared record.
 */
#include "board/items/sub_type_controller.h"

#include "board/grid/board_controller.h"
#include "board/items/effect_item_controller.h"
#include "foundation/time/global_timer.h"
#include "foundation/ui/sound/audio_controller.h"

namespace plume {

SubTypeController::SubTypeController(ItemPtr record, const ItemDataBase& row, EffectItemController& effects,
                                     BoardController& board)
    : record_(std::move(record)), row_(&row), effects_(effects), board_(board) {}

bool SubTypeController::OnTick() const {
    const double now = Timer().GetUnixTimeStampNow();
    if (now < record_->SubTypeDropTimeStamp) {
        // The device's clock was set back.
        record_->SubTypeDropTimeStamp = now;
        record_->StackSubType = 0;
    }
    const double elapsed = now - record_->SubTypeDropTimeStamp;
    if (elapsed >= row_->SubTypeRecharge) {
        record_->SetCurrentSubTypeItemCandrop(*row_);
        return true;
    }
    // The clock shows just when both the stack and the stock are used up.
    if (record_->StackSubType <= 0 && record_->CurrentSubTypeItemCandrop <= 0) {
        effects_->ShowClock(static_cast<float>(elapsed / row_->SubTypeRecharge), false);
    }
    return false;
}

bool SubTypeController::DropItem() const {
    // A reference into the record, so each drop is taken off the saved count at once.
    int& stock = record_->CurrentSubTypeItemCandrop;
    const bool hadStock = stock != 0;
    for (IHolder* cell : board_->GetNeighborsPoint(record_->Point)) {
        if (stock <= 0) break;
        if (!cell->IsEmptyHolder()) continue;
        // The count goes down before the comparison: from a stock of 2, the first drop leaves 1
        // and a stack of 1, the second leaves 0 and a stack of 0.
        record_->StackSubType = --stock > 0 ? 1 : 0;
        board_->SpawnItemController(record_->GetItemSubTypeCanDropID(*row_), *cell, effects_->node().CanvasPosition());
        Audio().PlaySoundGamePlay("sfx_spawn_auto");
    }
    // Too few free cells: the rest stays in stock for a later call.
    if (stock > 0) return false;
    stock = 0;
    effects_->SetActiveItemEff(ITEM_EFFECT::effCanDropSub, false);
    // A call that began with no stock changes nothing in the info, so it is not shown anew.
    if (hadStock) board_->OnReShowInfo(record_);
    return true;
}

}  // namespace plume
