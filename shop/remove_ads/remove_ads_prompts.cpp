/*
 * Decides when three prompts for the remove-ads panel are shown. The icon and the banner depend on
 * HasSpentMoney and are worked out again at each message they subscribe to, the icon needing level
 * 5 as well. The pop-up is limited by a stored day of the year, which its own creation writes.
 */
#include "shop/remove_ads/remove_ads_prompts.h"

#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "shop/packs/iap_pack_helper.h"

namespace plume {
namespace {

constexpr int kFirstLevel = 5;

}  // namespace

bool RemoveAdsIcon::IsRemoveAdsActive() {
    return !IAPPackHelper::HasSpentMoney() && Data().Level() >= kFirstLevel;
}

void RemoveAdsIcon::OnCreate() {
    Bus().AddSubcriber(LarkMessageType::OnDataChange, *this);
    node().SetActive(IsRemoveAdsActive());
}

bool RemoveAdsPopup::ShouldShowRemovePopUp() {
    // With nothing stored the default is -1, which is no day of the year, so the pop-up may show.
    return prefs::GetInt(REMOVE_ADS_POPUP_TIMESTAMP, -1) != DateTime::Now().DayOfYear();
}

void RemoveAdsPopup::OnCreate() {
    prefs::SetInt(REMOVE_ADS_POPUP_TIMESTAMP, DateTime::Now().DayOfYear());
}

void RemoveAdsPopup::OnClickContinue() {
    if (ClosePopup()) removeAdsPanelPrefab.Instantiate();
}

void RemoveAdsBannerController::OnCreate() {
    Bus().AddSubcriber(LarkMessageType::OnRemoveAds, *this);
    // falseOverride counts only at creation; a later message shows the banner if no money has been
    // spent.
    node().SetActive(!falseOverride && !IAPPackHelper::HasSpentMoney());
}

void RemoveAdsBannerController::Handle(const Message& /*message*/) {
    node().SetActive(!IAPPackHelper::HasSpentMoney());
}

}  // namespace plume
