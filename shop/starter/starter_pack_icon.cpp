#include "shop/starter/starter_pack_icon.h"

#include "engine/data/date_time.h"
#include "engine/platform/preferences.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "shop/offers/offer_rules.h"
#include "widgets/indicators.h"

namespace plume {

void StarterPackIcon::OnCreate() {
    Bus().AddSubcriber(LarkMessageType::OnDataChange, *this);
    if (auto* bar = TopBarController::TryInstance()) bar->goStarterPackIcon = node();
    ui::MakeCountdown(*coundownText, [this] { return offer::SecondsUntil(endsAt_); }).onElapsed.Connect(*this, [this] {
        coundownText->node().SetActive(false);
    });
}

void StarterPackIcon::OnEnable() {
    if (!IsStarterPackActive()) {
        if (!isInMergePlay) prefs::SetInt(SHOULD_OPEN_STARTER, 0);
        node().SetActive(false);
        return;
    }
    if (!isInMergePlay) starter_offer::StampFirstShowing();
    const double lifeTime = starter_offer::SecondsLeft();
    endsAt_ = DateTime::Now().Stamp() + lifeTime;
    coundownText->node().SetActive(lifeTime > 0);
    ShowActivePack();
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
    return isInMergePlay || !IsRunning() ? starter_offer::SecondsLeft() : offer::SecondsUntil(endsAt_);
}

void PackCountDown::OnCreate() {
    const StarterPackIcon* icon = StarterPackIcon::Find();
    const double packLifeTime = icon != nullptr ? icon->GetLifeTime() : 0;
    const double endsAt = DateTime::Now().Stamp() + packLifeTime;
    countDownRoot->SetActive(packLifeTime > 0);
    auto& countdown = ui::MakeCountdown(*coundownText, [endsAt] { return offer::SecondsUntil(endsAt); });
    countdown.onElapsed.Connect(*this, [this] { countDownRoot->SetActive(false); });
}

}  // namespace plume
