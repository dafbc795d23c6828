// What time does to an item: stock, bubbles and cooking.

#include "board/cooking/recipes.h"
#include "board/grid/board_controller.h"
#include "board/items/base_item_controller.h"
#include "board/items/bubble_flags.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/image.h"
#include "foundation/data/data_controller.h"
#include "foundation/time/global_timer.h"
#include "foundation/ui/sound/audio_controller.h"

namespace plume {
namespace {

using enum ITEM_EFFECT;

/// Up to this player level, a producer with stock asks to be tapped.
constexpr int kLastTapMeLevel = 5;

// The end itself still counts as cooking: with a maximum of 100, a stamp of 100 cooks and 101 is
// ready by `IsDishReady`. A stamp of zero means that nothing cooks.
bool IsCooking(const IngameItemData& record) {
    return record.CookItemTimeStamp > 0 && record.CookItemTimeMax >= record.CookItemTimeStamp;
}

}  // namespace

// Only for items that have an `ItemSourceController`, as the optional is read without a check.
void BaseItemController::SetCurrentItemCandrop() {
    if (ItemSourceController->SetCurrentItemCandrop()) CheckCanDropItem();
}

void BaseItemController::CheckChangeInfoDetail() const {
    Board().OnReShowInfo(itemData);
}

// Refreshes the display first, then decides whether the item is used up. That takes a main stock
// of exactly 0, no side stock and a last id in its row; the item then either vanishes or turns
// into the item of that id.
void BaseItemController::CheckCanDropItem() {
    CheckChangeInfoDetail();
    ShowStock();
    const std::string& lastId = itemDataBase->DropItemLastID;
    if (itemData->CurrentItemCandrop != 0 || itemData->CurrentSubTypeItemCandrop > 0 || lastId.empty()) return;
    if (lastId == item_id::kVanish) {
        OnRemove();
        Board().OnShowInfo(nullptr);
        Board().CheckSubTypeDrop();
    } else {
        Change2OtherItem(lastId, false);
        OnReSelectItem();
    }
}

void BaseItemController::ShowStock() {
    const bool hasStock = itemData->CurrentItemCandrop > 0;
    const bool hasSideStock = itemData->CurrentSubTypeItemCandrop > 0;
    if (hasStock || hasSideStock) Effects().HideClock();
    const bool costsEnergy = !IsKind(item_kind::kChest) && !IsKind(item_kind::kFreeProducer);
    // Chests and free producers never get the energy mark here, even with stock.
    Effects().SetActiveItemEff(effCanDrop, hasStock && costsEnergy);
    Effects().SetActiveItemEff(goTapMe, hasStock && Data().Level() <= kLastTapMeLevel);
    // Main stock takes precedence: its idle animation is chosen and the side stock is not looked
    // at further.
    if (hasStock) {
        const bool glows = !IsKind(item_kind::kTimedProducer) && !IsKind(item_kind::kConsumable);
        if (glows) Effects().SetActiveItemEff(effChestCanDrop, true);
        Effects().PlayAnimationItemTouchIdle();
        return;
    }
    Effects().SetActiveItemEff(effCanDropSub, hasSideStock);
    if (hasSideStock) {
        // The zero direction asks for the animator's merge state instead of a wiggle, and the
        // board can still refuse it.
        DOCanMergeAnimation({});
    } else {
        Effects().PlayAnimationDefault();
    }
}

void BaseItemController::CheckSubTypeDrop() {
    if (!SubTypeController || !SubTypeController->DropItem()) return;
    // While main stock is left, its idle animation goes on.
    if (itemData->CurrentItemCandrop <= 0) Effects().PlayAnimationDefault();
    Board().CheckKillCanMergeAnimation(*this);
}

void BaseItemController::OnTick() {
    // A bubble shuts out all the other timers. One that expires while its ad is being watched
    // waits, and bursts on the first tick after `WatchingAdsBubble` is cleared.
    if (Is(ITEM_STATUS::DOUBLE_BUBBLE)) {
        if (!HasBubbleExpired() || WatchingAdsBubble) return;
        BurstBubble();
        Audio().PlaySoundGamePlay("sfx_bubble_break");
        return;
    }
    const bool isUnlocking = IsKind(item_kind::kChest) && itemData->UnlockStart == IngameItemData::kUnlocking;
    // Each source is ticked even if an earlier one has already refilled, and the display is
    // refreshed once for all of them.
    bool isRefilled = isSource && ItemSourceController->OnTick();
    if (SubTypeController && SubTypeController->OnTick()) isRefilled = true;
    if (isUnlocking && ItemSourceController && ItemSourceController->OnUnlockTick()) isRefilled = true;
    if (isRefilled) CheckCanDropItem();
}

// Skips time by moving the stamps back: 600 seconds turn a stamp of 1000 into 400. The tick at the
// end acts on it at once instead of at the next regular one. `DropItemTimeStamp` serves both
// refill and unlocking, so it is moved once even if both apply.
void BaseItemController::OnAddTime(int sec) {
    const bool isUnlocking = itemData->UnlockStart == IngameItemData::kUnlocking;
    if (SubTypeController) itemData->SubTypeDropTimeStamp -= sec;
    if (isSource || isUnlocking) itemData->DropItemTimeStamp -= sec;
    if (SubTypeController || isSource || isUnlocking) {
        Effects().Flash(effUseTimeSkip, EffectItemController::kBriefSeconds);
    }
    OnTick();
}

bool BaseItemController::HasBubbleExpired() const {
    // A bubble stamped 1000 bursts from 1059 on.
    return Timer().GetUnixTimeStampNow() - itemData->BubbleTimeStamp >= kBubbleSeconds;
}

void BaseItemController::BurstBubble() {
    // Both calls need the id of the item inside the bubble, so they come before the change into a
    // coin.
    Data().RemoveListBubbleID(itemData->ID);
    Shared<BubbleFlags>().Release(itemData->ID);
    Change2OtherItem(item_id::kOneCoin, false);
}

void BaseItemController::SetUpAppliance() {
    Effects().SetActiveCookItem(true);
    // An appliance without ingredients shows its marker only.
    if (itemData->strItemCookHolder.empty()) return;
    const std::string dish = RecipeFor(*itemDataBase, itemData->strItemCookHolder).ResultId;
    Effects().orderedDish->SetSprite(dish.empty() ? "" : "icon_" + dish);
    Effects().SetActiveCookItemOrder(true);
    Effects().SetSpriteCookItemOrder(false);
    // Last, because a dish that is already done is shown right away, and the waiting sprite set
    // above would otherwise replace the finished one.
    StartCookingCountdown();
}

bool BaseItemController::IsDishReady() const {
    return itemData->CookItemTimeMax > 0 && itemData->CookItemTimeMax < itemData->CookItemTimeStamp;
}

// Stopping the old routine first is what keeps it to one countdown. A dish that is ready by now is
// shown without the sound, which belongs to a countdown that ran to its end.
void BaseItemController::StartCookingCountdown() {
    countdown_.Stop();
    if (IsDishReady()) return ShowDishReady();
    if (!IsCooking(*itemData)) return;
    SwitchIconToSkeleton();
    Effects().SetActiveCookBG(true);
    Effects().ShowCookitemProcess();
    countdown_ = StartRoutine(CountdownProcess());
}

Routine BaseItemController::CountdownProcess() {
    const ItemPtr record = itemData;
    const int seconds = RecipeFor(*itemDataBase, record->strItemCookHolder).Time;
    while (IsCooking(*record)) {
        const double left = record->CookItemTimeMax - Timer().GetUnixTimeStampNow();
        // With 45 of 60 seconds left the share is 0.75. A recipe without a time shows 0 left,
        // which avoids a division by zero.
        Effects().ShowProcess(seconds > 0 ? static_cast<float>(left / seconds) : 0, false);
        co_await Seconds(1);
        // The order may have been skipped or cancelled meanwhile.
        if (!IsCooking(*record)) break;
        const double now = Timer().GetUnixTimeStampNow();
        // After time away, the order's own count catches up with the clock.
        if (now - record->CookItemTimeStamp > 1) record->CookItemTimeStamp = now;
        // In step, a stamp of 1000 at time 1001 just becomes 1001. If the clock says 1300, the
        // stamp is first set to 1300 and then becomes 1301.
        ++record->CookItemTimeStamp;
    }
    // The loop also ends when the order is withdrawn, and then there is no dish to show.
    if (!IsDishReady()) co_return;
    ShowDishReady();
    Audio().PlaySfx("sfx_cook_done");
}

void BaseItemController::ShowDishReady() {
    SwitchSkeletonToIcon();
    Effects().SetActiveItemEff(effCanCollectCook, true);
    Effects().KillCookItemProcess();
    Effects().SetActiveCookBG(false);
    Effects().doneBG->SetActive(true);
    // This also starts the idle animation that invites a tap.
    Effects().SetSpriteCookItemOrder(true);
}

void BaseItemController::SwitchIconToSkeleton() {
    // A skeleton already in view is left alone, so its loop does not start over. To show another
    // rig, `SwitchSkeletonToIcon` has to come first.
    if (skeIconItem->node().IsActive()) return;
    Icon->node().SetActive(false);
    skeIconItem->node().SetActive(true);
    skeIconItem->SetRig(fmt::format("appliance_{}", itemDataBase->ItemTypeID));
    skeIconItem->SetSkin(std::to_string(itemDataBase->ItemLevel));
    skeIconItem->Play("lvl1", true);
}

void BaseItemController::SwitchSkeletonToIcon() {
    skeIconItem->node().SetActive(false);
    Icon->node().SetActive(true);
}

}  // namespace plume
