#include "shop/relax_corner/relax_corner_controller.h"

#include "shop/offers/offer_rules.h"
#include "shop/relax_corner/relax_ladder.h"
#include "shop/supplies/purchase.h"
#include "widgets/indicators.h"

namespace plume {
namespace {

using relax_ladder::Step;

constexpr float kBarDelay = 0.5f;
constexpr float kBarSeconds = 0.5f;
/// Paid steps that stay in view, left of the next one.
constexpr int kStepsBehind = 2;

}  // namespace

void RelaxCornerController::OnCreate() {
    auto& countdown = ui::MakeCountdown(*countDownText, [this] { return offer::SecondsUntil(midnight_); });
    countdown.onElapsed.Connect(*this, [this] { Init(); });
    progressBar->fillAmount = ShareClimbed();
    ScrollToStep(false);
    FillSteps();
    Init();
}

void RelaxCornerController::Init() {
    midnight_ = offer::NextMidnight();
    const bool isOpen = Step() < std::ssize(activeElements);
    watchAdsBtn->SetActive(isOpen);
    comebackLateMessage->SetActive(!isOpen);
    if (btnBuyAll) btnBuyAll->SetAvailable(isOpen);

    const float from = progressBar->fillAmount;
    const float to = ShareClimbed();
    barMove_.Kill();
    barMove_ = tween::Value(*this, from, to, kBarSeconds, [this](float share) { progressBar->fillAmount = share; });
    barMove_.Eased(Ease::Linear).Delay(kBarDelay).Then(*this, [this, hasMoved = from != to] {
        FillSteps();
        if (hasMoved) ScrollToStep(true);
    });
}

void RelaxCornerController::FillSteps() const {
    const int step = Step();
    for (int index = 0; index < std::ssize(activeElements); ++index) {
        activeElements[index]->Init(rewardsData[index], index - step);
    }
}

float RelaxCornerController::ShareClimbed() const {
    const auto gaps = std::max<ptrdiff_t>(std::ssize(activeElements) - 1, 1);
    return Clamp01(static_cast<float>(Step() - 1) / static_cast<float>(gaps));
}

void RelaxCornerController::ScrollToStep(bool glides) const {
    if (activeElements.empty()) return;
    const float stepWidth = rewardScroll->Content().size.x / static_cast<float>(activeElements.size());
    rewardScroll->ScrollTo(stepWidth * static_cast<float>(Step() - kStepsBehind), glides);
}

void RelaxCornerController::ClickWatchAd() {
    const auto pay = [rewards = rewardsData, corner = Ref(*this)] {
        relax_ladder::PayNextStep(rewards);
        if (corner) corner->Init();
    };
    // The ladder counts the video itself, once it has read which step is being paid.
    ShowVideoThenPay(relax_ladder::kAdsName, pay, false);
}

void RelaxCornerController::BTN_BuyAllClick() {
    // The steps are counted a moment after the pack, as a video's step is, and by the ad policy, so that a pop-up
    // closed meanwhile loses none of them.
    PayAfterAMoment([corner = Ref(*this)] {
        relax_ladder::SkipToEnd();
        if (corner) corner->Init();
    });
}

}  // namespace plume
