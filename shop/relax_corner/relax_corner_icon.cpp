/*
 * Shows the relax corner's button from a set level, keeps its badge up to date, and opens the
 * corner by a tap or unasked. The tap opens it with no test here, while the two unasked ways check
 * their conditions first. Each of those then leaves something behind, a restarted counter or a
 * saved time, that holds back the next opening.
 */
#include "shop/relax_corner/relax_corner_icon.h"

#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/ads/rewarded_video.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/popup_controller.h"
#include "shop/relax_corner/relax_corner_controller.h"
#include "shop/relax_corner/relax_ladder.h"

namespace plume {
namespace {

using pref_key::kStarterCounter;

constexpr int kFirstLevel = 5;
constexpr std::string_view kUnlockingOrder = "0_1_9";
constexpr std::string_view kOpenedAfterShopKey = "relax_open_timestamp";
constexpr double kSecondsBetweenShopLeads = 1800;

Template RelaxCornerPrefab() {
    return Template("RelaxCornerController");
}

bool IsStepLeft() {
    // Both sides are signed, and an empty ladder never has a step left.
    return relax_ladder::Step() < std::ssize(relax_ladder::Rewards());
}

}  // namespace

void RelaxCornerIcon::OnCreate() {
    node().SetActive(Data().Level() >= kFirstLevel);
}

Routine RelaxCornerIcon::KeepBadgeCurrent() {
    // The routine polls, because the badge depends on the ad state and the day's count, which can
    // change while the button is on screen.
    while (true) {
        notification->SetActive(CanShowAds());
        co_await Seconds(1);
    }
}

void RelaxCornerIcon::OnClick() {
    OpenPopup(RelaxCornerPrefab());
}

void RelaxCornerIcon::OnLinkClick() {
    // Closing the shop can lead here by both ways at once.
    if (FindByType<RelaxCornerController>() != nullptr) return;
    if (!IsStepLeft() || prefs::GetInt(kStarterCounter.key) != kStarterCounter.ready) return;
    RelaxCornerPrefab().Instantiate();
    UIController::Instance().RestartOfferCounter(kStarterCounter);
}

void RelaxCornerIcon::OpenAfterShop() {
    const double now = DateTime::Now().Stamp();
    // A gap of exactly 1800 seconds is still too short; the next opening needs more.
    if (!CanShowRelaxCornerAds() || now - prefs::GetFloat(kOpenedAfterShopKey) <= kSecondsBetweenShopLeads) return;
    prefs::SetFloat(kOpenedAfterShopKey, static_cast<float>(now));
    RelaxCornerPrefab().Instantiate();
}

bool RelaxCornerIcon::CanShowRelaxCornerAds() {
    return CanOfferVideo(relax_ladder::kAdsName) && Data().IsDoneTask(kUnlockingOrder);
}

bool RelaxCornerIcon::CanShowAds() {
    return CanOfferVideo(relax_ladder::kAdsName) && IsStepLeft();
}

}  // namespace plume
