#include "shop/starter/starter_pack_icon.h"

#include "engine/platform/preferences.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "shop/offers/offer_rules.h"
#include "widgets/indicators.h"

namespace plume {
namespace {

/// A step of the countdowns, which show the time left, then, after each second of game time, one second less, and
/// so stand still while the game does. False, and `shown` is hidden, once the time is out.
bool ShowTimeLeft(double& secondsLeft, bool isFirstStep, Label& text, Node& shown) {
    if (!isFirstStep) secondsLeft -= 1;
    if (secondsLeft <= 0) {
        shown.SetActive(false);
        return false;
    }
    text.SetText(ui::ClockText(secondsLeft));
    return true;
}

}  // namespace

void StarterPackIcon::OnCreate() {
    Bus().AddSubcriber(LarkMessageType::OnDataChange, *this);
    if (auto* bar = TopBarController::TryInstance()) bar->goStarterPackIcon = node();
}

void StarterPackIcon::OnEnable() {
    if (!IsStarterPackActive()) {
        if (!isInMergePlay) prefs::SetInt(SHOULD_OPEN_STARTER, 0);
        node().SetActive(false);
        return;
    }
    if (!isInMergePlay) starter_offer::StampFirstShowing();
    ShowActivePack();
    if (isInMergePlay) return;
    packLifeTime = starter_offer::SecondsLeft();
    coundownText->node().SetActive(true);
    StartRoutine(CountDown());
}

Routine StarterPackIcon::CountDown() {
    // The label is all the countdown has, so it is the label that goes when the time is out.
    for (bool isFirst = true; ShowTimeLeft(packLifeTime, isFirst, *coundownText, coundownText->node()); isFirst = false)
        co_await Seconds(1);
}

bool StarterPackIcon::OnClick(Action callbackWhenClose) const {
    return pref_key::kStarterCounter.ready == prefs::GetInt(pref_key::kStarterCounter.key) &&
           OnClickOnIcon(std::move(callbackWhenClose));
}

bool StarterPackIcon::OnClickOnIcon(Action callbackWhenClose) const {
    if (!IsStarterPackActive() || offer::YieldsToAnyLesson()) return false;
    offer::Open(starterPackPrefab, std::move(callbackWhenClose));
    UIController::Instance().RestartOfferCounter(pref_key::kStarterCounter);
    return true;
}

void StarterPackIcon::CheckOpenPanelStater() const {
    if (offer::TakeRequest(SHOULD_OPEN_STARTER)) OnClick();
}

double StarterPackIcon::GetLifeTime() const {
    return isInMergePlay || !IsRunning() ? starter_offer::SecondsLeft() : packLifeTime;
}

void PackCountDown::OnCreate() {
    const StarterPackIcon* icon = StarterPackIcon::Find();
    packLifeTime = icon != nullptr ? icon->GetLifeTime() : 0;
    StartRoutine(CountDown());
}

Routine PackCountDown::CountDown() {
    for (bool isFirst = true; ShowTimeLeft(packLifeTime, isFirst, *coundownText, *countDownRoot); isFirst = false)
        co_await Seconds(1);
}

}  // namespace plume
