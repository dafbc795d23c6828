#pragma once

#include <array>

#include "board/items/item_effect.h"
#include "engine/animation/tween.h"
#include "engine/core/signal.h"

namespace plume {

class Animator;
class Image;
class Label;

/// The marks, badges and small animations of one item. The effect slots need none of the fields, so any node that
/// should flash "board is full" can carry a bare one.
class EffectItemController : public Component {
public:
    static constexpr float kBriefSeconds = 0.5f;
    static constexpr float kNoticeSeconds = 1.2f;
    static constexpr Vec2 kClockRest{50, 50};

    Ref<Node> goMax;
    Ref<Node> Selecting;
    Ref<Node> Clock;
    Ref<Image> ClockMask;
    Ref<Node> Process;
    Ref<Image> ProcessMask;
    Ref<Node> CookItem;
    Ref<Image> CookItemOrder;
    /// In that bubble: the dish to come.
    Ref<Image> orderedDish;
    /// While the dish is waited for, and when it is done.
    std::array<std::string_view, 2> sprCookOrder;
    Ref<Node> CookBg;
    Ref<Node> doneBG;
    Ref<Node> CountItemType9;
    Ref<Label> txtCountItemType9;
    Ref<Node> CanOpenChest;
    Ref<Node> goTaskComplete;
    Ref<Node> goDailyTaskComplete;
    Ref<Animator> animator;
    /// Where the effects that shine from behind the icon go.
    Ref<Node> backdrop;
    /// The clock's time-skip animation is over, and effects can be switched again.
    Signal<> onTimeSkipShown;

    // The effect slots.

    /// Ignored while the clock's time-skip animation plays. `isScale` shows the effect at half size.
    void SetActiveItemEff(ITEM_EFFECT itemEffect, bool active, bool isScale = false);
    /// Replaces an earlier delayed switch of the same slot.
    void SetDelayActiveItemEff(ITEM_EFFECT itemEffect, bool active, float seconds);
    /// Switches an effect on, and off again after that long.
    void Flash(ITEM_EFFECT itemEffect, float seconds = kNoticeSeconds);
    bool IsShowing(ITEM_EFFECT itemEffect) const;
    /// All but the two notices, which go by themselves.
    void HideAllEffect();
    /// Leaves nothing behind for the next item that this view will show.
    void Clear();

    // Marks.

    void SetActiveSelecting(bool active) const { Selecting->SetActive(active); }
    void SetActiveMax(bool active) const { goMax->SetActive(active); }
    void SetActiveCountItemType9(bool active) const { CountItemType9->SetActive(active); }
    void SetActiveCanOpenChest(bool active) const { CanOpenChest->SetActive(active); }
    void SetActiveDailyTaskComplete(bool active) const { goDailyTaskComplete->SetActive(active); }
    void SetActiveTaskComplete(bool active, bool activeBg) const;
    bool TaskRequired() const { return goTaskComplete->IsActive(); }
    bool DailyGameTaskRequired() const { return goDailyTaskComplete->IsActive(); }
    void SetEnableCanOpenChest(bool active, int UnlockStart);

    // Cooking.

    void SetActiveCookItem(bool active) const { CookItem->SetActive(active); }
    void SetActiveCookItemOrder(bool active) const;
    void SetSpriteCookItemOrder(bool isDone) const;
    void SetActiveCookBG(bool active) const;
    /// Spins the cooking marker until `KillCookItemProcess`.
    void ShowCookitemProcess();
    void KillCookItemProcess();
    /// `percent` is the share that is still to go.
    void ShowProcess(float percent, bool showEffect);
    void HideProcess() const { Process->SetActive(false); }

    // The recharge clock.

    /// `percent` is the share that has passed. With the effect, the clock leaps to the middle and runs there.
    void ShowClock(float percent, bool showEffect);
    void HideClock() const;

    // Animations.

    void PlayAnimationDefault() const { Play("Default"); }
    void PlayAnimationItemBubble() const { Play("ItemBubble"); }
    void PlayAnimationItemMergeOn() const { Play("ItemMergeOn"); }
    void PlayAnimationItemTouchIdle() const { Play("ItemTouchIdle"); }
    void DOSpawnAnimation() const;
    void DOSelectAnimation(bool irgnoreDOKill) const;

private:
    struct Slot {
        Ref<Node> effect;
        RoutineHandle delayedSwitch;
    };

    Routine SwitchLater(ITEM_EFFECT itemEffect, bool active, float seconds);
    void PlayTimeSkip(float percent);
    void StopTimeSkip();
    void Play(std::string_view state) const;

    std::array<Slot, kItemEffectCount> ItemsEffect;
    bool ignoreChangeClock = false;
    Sequence timeSkip_;
    Tween spin_;
};

}  // namespace plume
