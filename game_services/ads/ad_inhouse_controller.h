#pragma once

#include <exception>

#include "engine/core/scenes.h"
#include "engine/core/single_instance.h"
#include "game_services/ads/ads_interface.h"
#include "game_services/ads/raising_signal.h"
#include "game_services/ads/zuno_ads_store.h"

namespace plume::zuno {

/// Our own campaigns: fetches their creatives after each login, keeps them on disk, shows them, and reports that.
class AdInhouseController : public SingleInstance<AdInhouseController>, public IAdsInterface {
public:
    static constexpr const char* kPreference = "zuno_ads_inhouse";
    static constexpr const char* kFolderName = "adinhouse";

    /// They outlive the controller.
    struct Events {
        Signal<const ZunoAdsData&> OnAdClickEvent;
        /// A listener that throws makes the show an open failure.
        RaisingSignal<const ZunoAdsData&> OnAdOpenedEvent;
        Signal<const ZunoAdsData&> OnAdCloseEvent;
        Signal<const ZunoAdsData&, const std::string&> OnAdOpenFailEvent;
        Signal<const std::string&> OnAdLoadFailEvent;
    };
    static Events& AdEvents() { return Shared<Events>(); }

    /// Starts with the library's own views.
    AdInhouseController();

    Template videoLandscape;
    Template videoPortrait;
    Template interstitialLandscape;
    Template interstitialPortrait;

    /// Empties the slot, and asks the server for the next campaign of that kind.
    void LoadAds(ZunoAdsType type);
    void LoadIconAd() { LoadAds(ZunoAdsType::Icon); }
    void LoadBannerAd() { LoadAds(ZunoAdsType::Banner); }
    virtual void LoadInterstitial() { LoadAds(ZunoAdsStore::InterstitialType()); }
    virtual void LoadRewardedVideo() { LoadAds(ZunoAdsStore::VideoType()); }

    ZunoAdsStore::Slot GetAdsData(ZunoAdsType type) const { return store_.GetAdsData(type); }
    bool IsBannerAdsReady() const { return IsReady(ZunoAdsType::Banner); }
    bool IsInterstitialAdsReady() const override { return IsReady(ZunoAdsStore::InterstitialType()); }
    bool IsVideoRewardAdsReady() const override { return IsReady(ZunoAdsStore::VideoType()); }

    /// Has `onOpenAd` put the creative on the screen, and reports the show.
    void ShowAd(const ZunoAdsData& adsData, const Callback<ZunoAdsData>& onOpenAd);
    /// The same for whatever is in that slot. Shown or not, the next creative is loaded.
    void ShowAd(ZunoAdsType type, const Callback<ZunoAdsData>& onOpenAd);
    void OnShowIconAd(const Callback<ZunoAdsData>& onOpenAd) { ShowAd(ZunoAdsType::Icon, onOpenAd); }
    void OnShowBannderAd(const Callback<ZunoAdsData>& onOpenAd) { ShowAd(ZunoAdsType::Banner, onOpenAd); }
    void OnShowSquareAd(const Callback<ZunoAdsData>& onOpenAd) { ShowAd(ZunoAdsType::Square, onOpenAd); }
    void OnShowInterstitialAd(const Callback<ZunoAdsData>& onOpenAd) {
        ShowAd(ZunoAdsStore::InterstitialType(), onOpenAd);
    }
    void OnShowVideoAd(const Callback<ZunoAdsData>& onOpenAd) { ShowAd(ZunoAdsStore::VideoType(), onOpenAd); }
    void ShowInterstitial(Action onAdClosed) override;
    void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) override;

    /// For the views.
    static void OnClickAd(const ZunoAdsData& adsData);
    static void OnCLoseAd(const ZunoAdsData& adsData) { AdEvents().OnAdCloseEvent.Emit(adsData); }

private:
    void OnStart() override;

    bool IsReady(ZunoAdsType type) const;
    void GetConfig();
    void LoadZunoAdsData();
    void SaveZunoAdsData() const;
    void TakeCampaign(const Campaign& campaign);
    void DownloadFile(const AdsItem& ads, Action onComplete);

    std::string adsFolder_;
    ZunoAdsStore store_;
};

}  // namespace plume::zuno
