/*
 * Handles the video that suspends ads and the notice that stands before an interstitial. A watched
 * video saves the time, announces the change, closes the panel and hides the banner.
 */
#include "shop/remove_ads/remove_ads_panel.h"

#include "bridges/ads_controller.h"
#include "engine/platform/preferences.h"
#include "foundation/data/tool_helper.h"
#include "foundation/messaging/message_manager.h"
#include "shop/supplies/purchase.h"

namespace plume {

void RemoveAdsPanel::OnCreate() {
    const auto describe = [this] {
        // Seconds become whole minutes, rounded down: 150 shows as 2.
        const int minutes = PlayerClass().playerClassifyData.TimerInter / 60;
        txtAdsVideoDes->SetText(
            fmt::format("{} {} {}", Translate("removeads_description_2"), minutes, Translate("removeads_minutes")));
    };
    describe();
    localization::OnLanguageChanged().Connect(*this, describe);
}

void RemoveAdsPanel::OnClickWatchAds() {
    // The panel may be gone by the time the video pays. Only closing it depends on the panel, so
    // the time is saved all the same.
    const auto suspendAds = [panel = Ref(*this)] {
        prefs::SetFloat(REMOVE_ADS_TIMESTAMP, static_cast<float>(ToolHelper::ConvertToUnixTimeNow()));
        prefs::Save();
        Bus().Send(LarkMessageType::OnDataChange);
        if (panel) panel->OnClickClose();
        Ads().HideBannerAds();
    };
    ShowVideoThenPay(adsName, suspendAds, false, NextFrame());
}

void RemoveAdsNoti::OnContinueShowAds() {
    // With no interstitial ready the tap does nothing, and the notice stays open.
    if (!Ads().IsInterstitialReady()) return;
    const auto goOn = [this] {
        if (actionClose) actionClose();
        notiPanel->SetActive(false);
        removeAdsPanel->OnClickCloseNotice();
    };
    Ads().ShowInterstitial(WhileAlive(goOn), "CloseRemoveAdsNoti");
}

void RemoveAdsNoti::OnClickClose() const {
    notiPanel->SetActive(false);
    removeAdsPanel->popup->frame->SetActive(true);
    removeAdsPanel->popup->animator->Play("Appear");
}

}  // namespace plume
