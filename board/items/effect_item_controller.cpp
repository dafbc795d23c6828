/*
 * Switches the marks, pooled effects and small animations of one item. Each pooled effect has a
 * slot, and a slot that holds a node is showing; switching it off gives the node back to the pool.
 * Flashes and delayed switches end in the same `SetActiveItemEff`. While the clock's time skip
 * plays, `ignoreChangeClock` makes the slots and the clock ignore changes, and `StopTimeSkip`
 * lifts that. The other marks are fixed nodes, which the flag does not affect.
 */
#include "board/items/effect_item_controller.h"

#include "board/items/item_layout.h"
#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "foundation/data/resource_helper.h"
#include "foundation/tools/pool/smart_pool.h"

namespace plume {
namespace {

using Brenmar::Tools::SmartPool;
using enum ITEM_EFFECT;

constexpr float kSecondsPerSpin = 2;

// The enum's value is the slot's index, so it has to stay below `kItemEffectCount`; `at` throws
// for anything higher.
size_t IndexOf(ITEM_EFFECT effect) {
    return static_cast<size_t>(effect);
}

bool ShinesFromBehind(ITEM_EFFECT effect) {
    return effect == effChestCanDrop || effect == effCanMerge || effect == effItemType4;
}

Tween FillTo(Image& image, float amount) {
    return tween::Value(image, image.fillAmount, amount, 0.3f, [&image](float now) { image.fillAmount = now; });
}

}  // namespace

void EffectItemController::SetActiveItemEff(ITEM_EFFECT itemEffect, bool active, bool isScale) {
    // The request is dropped, not kept for later. Whoever needs it to take effect waits, as
    // `SwitchLater` does, or calls `StopTimeSkip` first.
    if (ignoreChangeClock) return;
    Ref<Node>& effect = ItemsEffect.at(IndexOf(itemEffect)).effect;
    if (!active) {
        // The slot is emptied as the node goes back, so switching off twice returns it only once.
        if (effect) SmartPool::Instance().Despawn(*std::exchange(effect, nullptr));
        return;
    }
    if (!effect) {
        // A view without a backdrop puts these effects on its own node like the rest.
        Node& parent = backdrop && ShinesFromBehind(itemEffect) ? *backdrop : node();
        effect = SmartPool::Instance().Spawn(ItemEffectTemplate(itemEffect), parent);
    }
    // Its parts follow its scale, so this halves them too. Setting theirs as well would leave them a quarter, and
    // still halved when the pool hands the copy out again.
    if (isScale) effect->Scaled(0.5f);
}

void EffectItemController::SetDelayActiveItemEff(ITEM_EFFECT itemEffect, bool active, float seconds) {
    RoutineHandle& delayedSwitch = ItemsEffect.at(IndexOf(itemEffect)).delayedSwitch;
    delayedSwitch.Stop();
    delayedSwitch = StartRoutine(SwitchLater(itemEffect, active, seconds));
}

Routine EffectItemController::SwitchLater(ITEM_EFFECT itemEffect, bool active, float seconds) {
    co_await Seconds(seconds);
    // A switch-off that was ignored would leave its effect on for good.
    co_await Until([this] { return !ignoreChangeClock; });
    SetActiveItemEff(itemEffect, active);
}

void EffectItemController::Flash(ITEM_EFFECT itemEffect, float seconds) {
    // Off first, so that it plays from its beginning.
    SetActiveItemEff(itemEffect, false);
    SetActiveItemEff(itemEffect, true);
    // Replaces the switch-off of an earlier flash, which would cut this one short: two flashes of
    // 0.5 seconds, started at 0 and 0.3, end together at 0.8.
    SetDelayActiveItemEff(itemEffect, false, seconds);
}

bool EffectItemController::IsShowing(ITEM_EFFECT itemEffect) const {
    return ItemsEffect.at(IndexOf(itemEffect)).effect != nullptr;
}

void EffectItemController::HideAllEffect() {
    // Must come first: during a time skip, hiding the clock and switching off the slots below
    // would be ignored.
    StopTimeSkip();
    HideClock();
    HideProcess();
    SetActiveTaskComplete(false, false);
    SetActiveDailyTaskComplete(false);
    SetActiveMax(false);
    SetActiveCountItemType9(false);
    SetActiveSelecting(false);
    SetActiveCookItem(false);
    SetActiveCookItemOrder(false);
    SetSpriteCookItemOrder(false);
    SetActiveCookBG(false);
    for (const ITEM_EFFECT effect : {effChestCanDrop, effCanMerge, effItemType4, effSpawn, effCanDropSub, effCanDrop,
                                     effUseTimeSkip, goTapMe, goOpenMe, effCanCollectCook}) {
        SetActiveItemEff(effect, false);
    }
}

void EffectItemController::Clear() {
    HideAllEffect();
    SetActiveItemEff(goFull, false);
    SetActiveItemEff(goRecharging, false);
    spin_.Kill();
    // Set directly, since `KillCookItemProcess` would turn the marker back over 0.3 seconds, in
    // view of the next item. The scale is reset below because a killed spawn or select animation
    // can stop at any size.
    CookItem->rotation = 0;
    tween::Kill(node());
    node().Scaled(1);
}

void EffectItemController::SetActiveTaskComplete(bool active, bool activeBg) const {
    // The node's active state is also the record of the fact: `TaskRequired` reads it back.
    goTaskComplete->SetActive(active);
    if (active) SetActiveCookBG(false);
    doneBG->SetActive(activeBg);
}

void EffectItemController::SetEnableCanOpenChest(bool active, int UnlockStart) {
    // A chest whose unlocking has begun gets neither mark. The prompt needs the tutorial flag as
    // well, and both marks are switched off when their condition fails.
    const bool canOpen = active && UnlockStart == 0;
    SetActiveCanOpenChest(canOpen);
    SetActiveItemEff(goOpenMe, canOpen && ResourceHelper::Instance().IsDoneTask0_1_12);
}

void EffectItemController::SetActiveCookItemOrder(bool active) const {
    CookItemOrder->node().SetActive(active);
}

void EffectItemController::SetSpriteCookItemOrder(bool isDone) const {
    CookItemOrder->SetSprite(sprCookOrder.at(isDone ? 1 : 0));
    // Only the finished dish changes the animation; going back to the waiting sprite leaves it as
    // it is.
    if (isDone) PlayAnimationItemTouchIdle();
}

void EffectItemController::SetActiveCookBG(bool active) const {
    // The finished background wins: the cooking one cannot be switched on while `doneBG` shows,
    // but can always be switched off.
    if (!active || !doneBG->IsActive()) CookBg->SetActive(active);
}

void EffectItemController::ShowCookitemProcess() {
    // Called again during a spin, this would start a second turn from the present angle. One turn
    // ends at the angle it began with, so the loop shows no jump.
    if (spin_.IsRunning()) return;
    spin_ = tween::Rotate(*CookItem, CookItem->rotation - 360, kSecondsPerSpin).Eased(Ease::Linear).Loop();
}

void EffectItemController::KillCookItemProcess() {
    // The spin has to stop before the marker turns back to 0, or both would set its rotation.
    spin_.Kill();
    tween::Rotate(*CookItem, 0, 0.3f);
    HideProcess();
}

void EffectItemController::ShowProcess(float percent, bool showEffect) {
    Process->SetActive(true);
    // The bar fills as the rest shrinks: with 0.25 still to go it shows 0.75.
    const float done = 1 - Clamp01(percent);
    if (!showEffect) {
        ProcessMask->fillAmount = done;
        return;
    }
    Tween fill = FillTo(*ProcessMask, done);
    if (percent >= 1) fill.Then(*this, [this] { HideProcess(); });
}

void EffectItemController::ShowClock(float percent, bool showEffect) {
    if (ignoreChangeClock) return;
    Clock->SetActive(true);
    if (showEffect) {
        PlayTimeSkip(Clamp01(percent));
    } else {
        // Here the mask covers what is left: after 0.25 of the time it covers 0.75.
        ClockMask->fillAmount = 1 - Clamp01(percent);
    }
}

void EffectItemController::HideClock() const {
    if (!ignoreChangeClock) Clock->SetActive(false);
}

void EffectItemController::PlayTimeSkip(float percent) {
    // Set before the animation starts, so that ticks arriving meanwhile can neither hide the clock
    // nor reset its mask. `ShowClock` returns while it is set, so two time skips never overlap.
    ignoreChangeClock = true;
    timeSkip_ = {};
    timeSkip_.Append(tween::Move(*Clock, {}, 0.2f))
        .Append(tween::Scale(*Clock, 2.8f, 0.3f))
        .Append(tween::Scale(*Clock, 1.8f, 0.1f))
        .Append(FillTo(*ClockMask, 1 - percent));
    const bool runsOut = percent >= 1;
    if (runsOut) {
        timeSkip_.Append(tween::Scale(*Clock, 0, 0.2f));
    } else {
        timeSkip_.Append(tween::Move(*Clock, kClockRest, 0.2f)).Append(tween::Scale(*Clock, 1, 0.2f));
    }
    timeSkip_.Then(*this, [this, runsOut] {
        // First, because hiding the clock and showing the drop mark are ignored until the flag is
        // cleared. It also restores the clock's size, which had shrunk to 0. The signal goes out
        // last, when listeners can switch effects again.
        StopTimeSkip();
        if (runsOut) {
            HideClock();
            SetActiveItemEff(effCanDrop, true);
        }
        onTimeSkipShown.Emit();
    });
}

// Also called when no time skip plays; it then just puts the clock at its resting place and size.
void EffectItemController::StopTimeSkip() {
    timeSkip_.Kill();
    Clock->At(kClockRest).Scaled(1);
    ignoreChangeClock = false;
}

void EffectItemController::Play(std::string_view state) const {
    // A producer is refreshed on the clock's ticks, which must not make its loop stutter.
    if (animator->CurrentState() != state) animator->Play(state);
}

void EffectItemController::DOSpawnAnimation() const {
    // An animation still running on the node would fight over its scale with the one started here.
    tween::Kill(node());
    node().Scaled(0);
    Sequence().Append(tween::Scale(node(), 1.2f, 0.3f)).Append(tween::Scale(node(), 1, 0.15f));
}

void EffectItemController::DOSelectAnimation(bool irgnoreDOKill) const {
    if (!irgnoreDOKill) tween::Kill(node());
    // Starts from normal size even if an earlier animation was cut off halfway, and the last step
    // returns to it.
    node().Scaled(1);
    Sequence()
        .Append(tween::Scale(node(), 0.9f, 0.1f))
        .Append(tween::Scale(node(), 1, 0.1f).Eased(Ease::In))
        .Append(tween::Scale(node(), 1.1f, 0.15f))
        .Append(tween::Scale(node(), 1, 0.15f).Eased(Ease::InOut));
}

}  // namespace plume
