#pragma once

#include "engine/core/signal.h"

namespace plume::zuno {

/// A source of full-screen ads, as the ad manager sees it.
class IAdsInterface {
public:
    virtual ~IAdsInterface() = default;

    virtual bool IsVideoRewardAdsReady() const = 0;
    virtual bool IsInterstitialAdsReady() const = 0;
    virtual void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) = 0;
    virtual void ShowInterstitial(Action onAdClosed) = 0;
};

}  // namespace plume::zuno
