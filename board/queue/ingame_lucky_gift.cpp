/*
 * Ticks once a second, moves the gift from one phase to the next, and shows or hides the pop-up to
 * match. The start of each showing and of each absence is stamped in the preferences, and from
 * these two stamps `Run` finds the phase to begin in. `TryOffer` is asked on each tick, and where
 * it declines, the pop-up is hidden and the phase stands still.
 */
#include "board/queue/ingame_lucky_gift.h"

#include <cmath>

#include "board/cooking/cook_tut_controller.h"
#include "bridges/ads_controller.h"
#include "engine/animation/tween.h"
#include "engine/data/text.h"
#include "engine/graphics/image.h"
#include "engine/platform/preferences.h"
#include "engine/text/label.h"
#include "foundation/time/global_timer.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr int kShownSeconds = 20;
constexpr float kPopSeconds = 0.35f;
constexpr std::string_view kLastActiveKey = "TimeStampIGLGLastActive";
constexpr std::string_view kLastDeactiveKey = "TimeStampIGLGLastDeactive";

/// A stamp that is missing or damaged reads as long ago.
double ReadStamp(std::string_view key) {
    return ParseDouble(prefs::GetString(key)).value_or(0);
}

double StampNow(std::string_view key) {
    const double now = Timer().GetUnixTimeStampNow();
    prefs::SetString(key, NumberText(now));
    // Saved at once, so that the stamp is still there if the app is closed right afterwards.
    prefs::Save();
    return now;
}

/// A stamp in the future, left by a clock that was set back, does not hold the gift in one phase for days.
bool IsWithin(double stamp, int seconds) {
    // The distance counts in both directions: a stamp a day ahead is as far off as one a day old,
    // and neither is within 20 seconds.
    return std::abs(Timer().GetUnixTimeStampNow() - stamp) < seconds;
}

}  // namespace

Routine IngameLuckyGift::Run() {
    cooldownSeconds_ = Ads().GetAdsSettingByName(adsName).adsCooldown;
    TimeStampIGLGLastActive = ReadStamp(kLastActiveKey);
    TimeStampIGLGLastDeactive = ReadStamp(kLastDeactiveKey);
    if (IsWithin(TimeStampIGLGLastActive, kShownSeconds)) phase_ = Phase::Shown;
    // Comes second so that it wins. A gift taken 5 seconds after it appeared leaves both stamps
    // fresh, and it has to stay away.
    if (IsWithin(TimeStampIGLGLastDeactive, cooldownSeconds_)) phase_ = Phase::Away;

    for (;;) {
        co_await Seconds(1);
        const bool isOffered = TryOffer();
        if (isOffered) Advance();
        if (isOffered && phase_ == Phase::Shown) {
            ShowGift();
        } else {
            giftPopUp->SetActive(false);
        }
    }
}

void IngameLuckyGift::Advance() {
    // Goes straight on into the next block, so the clock and the text are set before the gift is
    // first seen.
    if (phase_ == Phase::Waiting) {
        phase_ = Phase::Shown;
        TimeStampIGLGLastActive = StampNow(kLastActiveKey);
    }
    if (phase_ == Phase::Shown) {
        // The cast cuts off the fraction: after 4.6 seconds, 15.4 becomes 15, and the mask is
        // filled to 1 - 15 / 20 = 0.25.
        const auto left = static_cast<int>(kShownSeconds - (Timer().GetUnixTimeStampNow() - TimeStampIGLGLastActive));
        MaskClock->fillAmount = 1 - Clamp01(static_cast<float>(left) / kShownSeconds);
        txtCoolDown->SetText(left);
        if (left > 0) return;
        phase_ = Phase::Away;
        NoteGoingAway();
    }
    // Also reached on the tick that ends the showing, where the fresh stamp holds the gift away
    // unless the cooldown is 0.
    if (!IsWithin(TimeStampIGLGLastDeactive, cooldownSeconds_)) phase_ = Phase::Waiting;
}

void IngameLuckyGift::ShowGift() const {
    // `Run` calls this on each tick of the showing, and without this test the sound and the pop
    // would start over each second.
    if (giftPopUp->IsActive()) return;
    const auto* lesson = FindByType<CookingLessonMarker>();
    // An unfinished cooking lesson keeps the gift back, but its time runs on, as `Advance` has
    // already stamped the start.
    if (lesson != nullptr && !lesson->isDoneTut) return;
    ui::PlaySound("sfx_gift");
    tween::Scale(giftPopUp->SetActive(true).Scaled(0), 1, kPopSeconds).Eased(Ease::OutBack);
}

void IngameLuckyGift::NoteGoingAway() {
    TimeStampIGLGLastDeactive = StampNow(kLastDeactiveKey);
}

void IngameLuckyGift::OnClickFreeGift() {
    // Stamped before the base class acts, so a `Run` that starts later finds the gift away.
    NoteGoingAway();
    CharacterGift::OnClickFreeGift();
}

}  // namespace plume
