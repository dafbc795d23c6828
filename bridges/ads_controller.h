#pragma once

#include "bridges/ads_interface.h"
#include "bridges/player_classify_controller.h"
#include "engine/core/scenes.h"

namespace plume {

/// The videos watched at one placement.
struct AdsData {
    std::string adsName = "default";
    /// On the day of the stamp.
    int adsCount = 0;
    double adsTimeStamp = 0;
    PLUME_FIELDS(adsName, adsCount, adsTimeStamp)
};

struct AdsDataCollection {
    std::vector<AdsData> adsCollection;
    PLUME_FIELDS(adsCollection)
};

/// The one front door for advertising: it decides what may show, counts what was watched, and drives the ad networks
/// on its node's children, the first child first. What a video pays is the caller's business. Wrap every action
/// handed to it in its owner's `WhileAlive`.
class AdsController : public SingleInstance<AdsController> {
public:
    static constexpr std::string_view kFileName = "ads_data.dat";

    void LoadAdsData();
    /// A failed write is logged; the counts hold for this run.
    void SaveAdsData() const;
    void ResetData();

    // Rewarded videos. A placement that the player's class does not list has a quota of 1 and a cooldown of 1800 s.

    /// Under today's quota and past the cooldown.
    bool CanShowAds(std::string_view adsName);
    bool CanShowAdsWithQuota(std::string_view adsName);
    bool HasCooldown(std::string_view adsName);
    int GetAdsCooldownSecond(std::string_view adsName);
    void ResetAdsCoolDown(std::string_view adsName);
    /// Counts, saves and reports one video. Showing one never does so by itself.
    void OnWatchAdsCompleted(std::string_view adsName);
    AdsSetting GetAdsSettingByName(std::string_view name) const;
    AdsData GetAdsDataByName(std::string_view name) { return RecordOf(name); }
    bool IsRewardVideoAdsReady() const;
    /// With no video ready, neither action is called.
    void ShowVideoReward(Action onUserEarnedReward, Action onAdClosed, const std::string& placement) const;

    // Interstitials. A screen raises its counter, asks the gate, and goes on in the action.

    /// A video has bought some time without interstitials and the banner.
    static bool IsInRemoveAdsGrace();
    bool IsInterstitialReady() const;
    /// With none ready, the action is not called.
    void ShowInterstitial(Action onInterstitialClose, const std::string& placement);
    /// Once for each installation.
    void ShowRemoveAdsNotice(Action onInterstitialClose) const;

    int currentToMapCount = 0;
    int currentDoneTaskCount = 0;
    int currentDoneLevelCount = 0;
    int currentDecorCount = 0;
    float interstitialTimeStamp = 0;
    /// Holds an `IRemoveAdsNotice`.
    Template removeAdsNoticePrefab{"RemoveAdsNotice"};

    // The banner.

    /// Shows or hides it as the policy says.
    void ShowBannerAds() const;
    void HideBannerAds() const;
    bool IsBannerShowwed() const;

    /// The scene has room for the banner.
    bool activeBanner = false;
    /// The player has come from the board, so the restaurant may offer the starter pack.
    bool ShowStarter = false;

    AdsDataCollection adsDataCollection;
    std::string dataPath;

private:
    void OnRegistration() override;

    /// The ad networks in the order they are asked.
    std::vector<IAdsInterface*> adsController() const;
    IAdsInterface* FirstNetwork(bool (IAdsInterface::*answersYes)()) const;
    AdsData& RecordOf(std::string_view name);
    int CooldownOf(const AdsData& record) const { return GetAdsSettingByName(record.adsName).adsCooldown; }
    void WidenToClassList();
};

inline AdsController& Ads() {
    return AdsController::Instance();
}

}  // namespace plume
