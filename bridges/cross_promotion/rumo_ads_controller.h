#pragma once

#include "bridges/ads_interface.h"
#include "bridges/cross_promotion/ads_campaign.h"
#include "engine/core/scenes.h"
#include "engine/core/single_instance.h"

namespace plume {

/// A full-screen view of one creative; a component on the node of each of the four templates derives from this.
class IRumoAdView {
public:
    virtual ~IRumoAdView() = default;

    /// Opens the view over whichever scene is there or comes. Closing it calls one of the actions.
    static void Spawn(const Template& view, const AdsElement& element, Action onCloseAndReward, Action onClose);

protected:
    virtual void Init(const AdsElement& element, Action onCloseAndReward, Action onClose) = 0;
};

/// The ad network of our own games. Shortly after the start it fetches the campaigns and caches their creatives; from
/// then on it shows one at random as an interstitial or a rewarded video, and reports every show and click.
class RumoAdsController : public SingleInstance<RumoAdsController>, public IAdsInterface {
public:
    static constexpr std::string_view kFileName = "ads_inhouse_data.dat";

    std::string appKey;
    Template landscapeVideoAdsPrefab{"RumoVideoAds/Landscape"};
    Template verticalVideoAdsPrefab{"RumoVideoAds/Vertical"};
    Template landscapeInterstitialAdsPrefab{"RumoInterstitialAds"};
    Template verticalInterstitialAdsPrefab{"RumoInterstitialAds"};
    AdsCampaignCollection campaigns;
    std::string dataPath;
    /// One video in each run may be shown without a connection.
    bool canShowRewardOffline = true;

    bool IsVideoRewardAdsReady() override;
    void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed, const std::string& placement) override;
    bool IsInterstitialAdsReady() override { return !Pictures().empty(); }
    void ShowInterstitial(Action onIntersAdsClosed, const std::string& placement) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsBannerShowwed() override { return false; }
    /// Creatives are loaded at the start and never on request: both throw `std::logic_error`.
    [[noreturn]] static void LoadInterstitial();
    [[noreturn]] static void LoadRewardedVideo();

    /// The cached ones.
    std::vector<AdsElement> GetAdsElementWithType(std::string_view type) const;
    void UpdateAdsCampaign(const std::string& campId, AdsCampaignStatus::Act act, std::string_view type) const;

private:
    void OnStart() override;
    void LoadStoredCampaigns();
    void FetchCampaigns();
    void TakeCampaigns(const std::string& reply);
    bool NeedsDownload(const AdsCampaign& fetched) const;
    void DownloadNext();
    std::vector<AdsElement> Pictures() const { return Cached(creative::kLandscapePicture, creative::kPortraitPicture); }
    std::vector<AdsElement> Videos() const { return Cached(creative::kLandscapeVideo, creative::kPortraitVideo); }
    std::vector<AdsElement> Cached(std::string_view firstType, std::string_view secondType) const;

    /// The creatives to download, in order.
    std::vector<AdsElement> downloads_;
};

}  // namespace plume
