#pragma once

#include "bridges/ads_interface.h"
#include "engine/core/single_instance.h"
#include "foundation/messaging/message.h"

namespace plume {

/// Connects the ad policy to the ad-mediation service: shows what the policy asks for, hands the caller's actions back
/// when the ad closes, keeps track of the banner, and reports what each ad earned. It asks for no ad until the consent
/// step has started it.
class IronSourceAdsController : public SingleInstance<IronSourceAdsController>,
                                public IAdsInterface,
                                public IMessageHandle {
public:
    /// Starts the service in the next frame; only the first call counts.
    void InitIronsource();

    bool IsVideoRewardAdsReady() override;
    /// Both actions run when the video closes, the reward first.
    void ShowVideoAds(Action onEarned, Action onClosed, const std::string& placement) override;
    bool IsInterstitialAdsReady() override;
    void ShowInterstitial(Action onClose, const std::string& placement) override;
    void ShowBanner() override;
    /// Tells nobody.
    void HideBanner() override;
    bool IsBannerShowwed() override { return isBannerShowed; }

    void Handle(const Message& message) override;

    void LoadInterstitial() const;
    /// Throws: the service loads its videos by itself.
    [[noreturn]] static void LoadRewardedVideo();

private:
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    Routine Initialise();
    void AddHandlers();
    void OnVideoRewarded();
    void OnVideoClosed() const;
    void OnBannerLoaded();

    std::string appKey;
    Action onUserEarnedReward;
    Action onAdClosed;
    Action onInterstitialClose;
    std::string rewardPlacement;
    std::string interstitialPlacement;
    bool canReceiveReward = false;
    bool isIronsourceInit = false;
    bool isBannerLoaded = false;
    bool isBannerShowed = false;
    /// The game time of the last check for a ready interstitial.
    float timeStamp = 0;
};

}  // namespace plume
