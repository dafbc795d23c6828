#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/data/record.h"

namespace plume {

/// One ad that was shown, and what it earned in US dollars.
struct ImpressionData {
    std::string adNetwork;
    std::string instanceName;
    /// The format: "rewarded_video", "interstitial" or "banner".
    std::string adUnit;
    std::string placement;
    std::optional<double> revenue;
    PLUME_FIELDS(adNetwork, instanceName, adUnit, placement, revenue)
};

/// Supplies rewarded videos, interstitials and a banner across the bottom of the screen. It has no ads until `Init`.
/// Showing an ad that is not ready does nothing.
class IAdMediation {
public:
    struct Events {
        Signal<const ImpressionData&> impressionDataReady;

        Signal<bool> videoAvailabilityChanged;
        /// The video was watched far enough; it is still on the screen.
        Signal<> videoRewarded;
        Signal<> videoClosed;

        Signal<> interstitialReady;
        Signal<> interstitialOpened;
        Signal<> interstitialClosed;

        /// A banner that has loaded comes on the screen by itself.
        Signal<> bannerLoaded;
        Signal<> bannerLoadFailed;
        /// A touch on the banner has opened something over the game.
        Signal<> bannerScreenPresented;

        void Disconnect(const Object& owner) {
            impressionDataReady.Disconnect(owner);
            videoAvailabilityChanged.Disconnect(owner);
            for (Signal<>* signal : {&videoRewarded, &videoClosed, &interstitialReady, &interstitialOpened,
                                     &interstitialClosed, &bannerLoaded, &bannerLoadFailed, &bannerScreenPresented}) {
                signal->Disconnect(owner);
            }
        }
    };

    virtual ~IAdMediation() = default;

    Events events;

    /// Whether ads may be chosen by what is known of the player.
    virtual void SetConsent(bool consents) = 0;
    virtual void Init(std::string_view appKey) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    /// Videos load by themselves.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace plume
