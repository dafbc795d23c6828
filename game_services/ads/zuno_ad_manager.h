#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game_services/ads/ads_interface.h"

namespace plume::zuno {

class AdInhouseController;

/// Serves each ad from the source that the ad server prefers, and from the other when that one has nothing ready. The
/// outside adapters are the ones on and below its node when it starts, asked in the order of the tree.
class ZunoAdManager : public Component {
public:
    Ref<AdInhouseController> adInhouseController;

    virtual bool IsRewardVideoAdsReady() const;
    virtual bool IsInterstitialReady() const;
    virtual bool CanShowAds(std::string_view /*adsName*/) const { return true; }
    /// When no source has an ad these two call nothing back, so ask for readiness first.
    virtual void ShowVideoAds(const Object& owner, const Action& onUserEarnedReward, const Action& onAdClosed);
    /// `onShowCompleted` comes as soon as the ad is up.
    virtual void ShowInterstitial(const Object& owner, const Action& onShowCompleted, const Action& onAdClosed);

protected:
    ZunoAdManager() = default;
    void OnStart() override;

private:
    using IsReady = bool (IAdsInterface::*)() const;

    /// Null when none is ready.
    IAdsInterface* OutHouse(IsReady isReady) const;
    IAdsInterface* InHouse(IsReady isReady) const;

    std::vector<Ref<IAdsInterface>> adOutHouseController_;
};

/// The one ad manager, kept across scenes.
class CustomAdsController final : public ZunoAdManager {
public:
    /// Throws when there is none.
    static CustomAdsController& Instance();

private:
    void OnStart() override;
};

}  // namespace plume::zuno
