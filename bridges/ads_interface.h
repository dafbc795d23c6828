#pragma once

#include <functional>
#include <string>

namespace plume {

using Action = std::function<void()>;

/// An ad network, as a component on a child of the `AdsController`'s node. Any of the actions may be empty.
class IAdsInterface {
public:
    virtual ~IAdsInterface() = default;

    virtual bool IsVideoRewardAdsReady() = 0;
    virtual void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed, const std::string& placement) = 0;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void ShowInterstitial(Action onInterstitialClose, const std::string& placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShowwed() = 0;
};

/// The notice that takes the place of the very first interstitial; a component in its template derives from this.
class IRemoveAdsNotice {
public:
    virtual ~IRemoveAdsNotice() = default;

    /// What was to follow the interstitial.
    Action actionClose;
};

}  // namespace plume
