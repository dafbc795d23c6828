#pragma once

#include "engine/core/component.h"
#include "game_services/ads/ads_interface.h"

namespace plume::zuno {

/// The outline of an adapter for an outside ad network. It is never ready.
class SampleAdsAdapter : public Component, public IAdsInterface {
public:
    bool IsVideoRewardAdsReady() const override { return false; }
    bool IsInterstitialAdsReady() const override { return false; }
    void ShowVideoAds(Action /*onUserEarnedReward*/, Action /*onAdClosed*/) override {}
    void ShowInterstitial(Action /*onAdClosed*/) override {}
};

class SampleIronSourceAdsController final : public SampleAdsAdapter {};
class SampleMAXAdsController final : public SampleAdsAdapter {};

}  // namespace plume::zuno
