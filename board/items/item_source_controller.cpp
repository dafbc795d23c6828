/*
 * Works out from the time since the record's stamp when an item can drop again or has finished
 * unlocking, and writes the result into that record. A tick either hands over to
 * `SetCurrentItemCandrop`, which acts by item type, or shows the wait on the clock. The methods
 * can be const because what they change lies in the record and the effects controller.
 */
#include "board/items/item_source_controller.h"

#include "board/items/effect_item_controller.h"
#include "bridges/push_notification_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/time/global_timer.h"

namespace plume {

// The row is kept as a bare pointer, so it has to outlive this controller.
ItemSourceController::ItemSourceController(ItemPtr record, const ItemDataBase& row, EffectItemController& effects)
    : record_(std::move(record)), row_(&row), effects_(effects) {}

bool ItemSourceController::OnTick() const {
    // A recharge of 0 means that time brings nothing, and leaving here also keeps `ShowClock` from
    // dividing by 0.
    if (row_->StackRecharge == 0) return false;
    if (Elapsed() < 0) {
        // The device's clock was set back.
        record_->DropItemTimeStamp = Timer().GetUnixTimeStampNow();
        record_->Stack = 0;
    }
    if (Elapsed() >= row_->StackRecharge) return SetCurrentItemCandrop();
    // The clock stays away while a stack is left.
    if (record_->Stack <= 0) ShowClock();
    return false;
}

bool ItemSourceController::OnUnlockTick() const {
    if (Elapsed() >= row_->StackRecharge) return SetCurrentItemCandrop();
    ShowClock();
    return false;
}

bool ItemSourceController::SetCurrentItemCandrop() const {
    const bool wasEmpty = record_->CurrentItemCandrop == 0;
    switch (row_->ItemType) {
        case item_kind::kRefilledProducer:
        case item_kind::kCobwebProducer:
            if (wasEmpty) record_->CurrentItemCandrop = row_->MaxItemCanDrop();
            // The stamp is not moved here, so later ticks come this way too; they answer false
            // while stock is left.
            return wasEmpty;
        case item_kind::kChest:
        case item_kind::kMagic: return FinishUnlocking();
        case item_kind::kFreeProducer:
            if (wasEmpty && record_->Stack == 0) record_->SetCurrentItemCandrop(*row_);
            return true;
        default:
            record_->SetCurrentItemCandrop(*row_);
            // Just the step from empty to stocked counts, not a top-up.
            if (wasEmpty && record_->CurrentItemCandrop > 0) PushNotificationController::ReSetNoti_ItemRecharged();
            return true;
    }
}

bool ItemSourceController::SetCurrentItemCanCooking(std::string_view strIdCookItem) const {
    if (row_->ItemType == item_kind::kAppliance) record_->SetCurrentItemCookReady(*row_, strIdCookItem);
    return true;
}

// The step to `kUnlocked` closes the block, so the stock is filled once, while later calls still
// answer true.
bool ItemSourceController::FinishUnlocking() const {
    if (record_->UnlockStart == IngameItemData::kUnlocking && Elapsed() >= row_->StackRecharge) {
        record_->CurrentItemCandrop = row_->MaxItemCanDrop();
        record_->UnlockStart = IngameItemData::kUnlocked;
        if (row_->ItemType == item_kind::kChest) Data().SetCurrentUnlockChest("");
        effects_->HideClock();
    }
    return record_->UnlockStart == IngameItemData::kUnlocked;
}

double ItemSourceController::Elapsed() const {
    return Timer().GetUnixTimeStampNow() - record_->DropItemTimeStamp;
}

void ItemSourceController::ShowClock() const {
    // 15 seconds into a recharge of 60 give 0.25.
    effects_->ShowClock(static_cast<float>(Elapsed() / row_->StackRecharge), false);
}

}  // namespace plume
