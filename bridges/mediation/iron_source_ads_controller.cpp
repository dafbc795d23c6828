/*
 * Drives banners, interstitials and rewarded videos through the mediation service and passes the
 * outcome to callbacks, analytics and attribution. InitIronsource comes first: until its routine
 * has set isIronsourceInit, no show or load call reaches the service. A show call stores its
 * callbacks and placement in fields, which the handlers from AddHandlers read when the events
 * arrive, so a newer call of the same kind replaces them. OnUpdate sees to it that an interstitial
 * is asked for again.
 */
#include "bridges/mediation/iron_source_ads_controller.h"

#include <stdexcept>

#include "bridges/ads_controller.h"
#include "bridges/firebase_service_controller.h"
#include "bridges/mediation/impression_tracking.h"
#include "engine/core/clock.h"
#include "engine/core/settings.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/attribution.h"
#include "engine/services/consent.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"

namespace plume {
namespace {

constexpr double kInterstitialCheckSeconds = 30;

IAdMediation& Mediation() {
    return Service<IAdMediation>();
}

// Each event goes out with the fixed revenue 1 in "af_quantity", so it adds up to a count and not
// to money.
void CountForAttribution(std::string token) {
    Service<IAttribution>().TrackEvent({.token = std::move(token), .revenue = 1, .currency = "af_quantity"});
}

void AnnounceBanner(bool isShown) {
    Bus().Send(LarkMessageType::OnBannerStateChange, isShown);
}

/// Takes a copy, because the action may show the next ad and so replace itself.
void Run(Action action) {  // NOLINT(performance-unnecessary-value-param)
    if (action) Contained("an ad's callback", action);
}

}  // namespace

void IronSourceAdsController::InitIronsource() {
    StartRoutine(Initialise());
}

Routine IronSourceAdsController::Initialise() {
    co_await NextFrame();
    appKey = settings::Text("adMediation.appKey");
    // A second call stops here, before it could connect the handlers twice. The flag also has to
    // be set by now because LoadInterstitial below does nothing without it.
    if (std::exchange(isIronsourceInit, true)) co_return;
    // Connected before Init, so that no event of the start is missed; the consent is likewise set
    // before the service starts.
    AddHandlers();
    Mediation().SetConsent(Service<IConsent>().HasConsented());
    Mediation().Init(appKey);
    Mediation().LoadBanner();
    LoadInterstitial();
}

void IronSourceAdsController::AddHandlers() {
    IAdMediation::Events& events = Mediation().events;
    events.impressionDataReady.Connect(*this, [](const ImpressionData& impression) {
        // Only the target level is supplied, read when the impression comes in; the group,
        // subgroup and user type go out empty.
        IronsourceImpressionTracking::LogImpression(impression,
                                                    {.targetLevel = [] { return std::to_string(Data().Level()); }});
    });

    events.videoAvailabilityChanged.Connect(*this, [](bool) { CountForAttribution("af_rewarded_api_called"); });
    events.videoRewarded.Connect(*this, [this] { OnVideoRewarded(); });
    events.videoClosed.Connect(*this, [this] { OnVideoClosed(); });

    events.interstitialReady.Connect(*this, [] { CountForAttribution("af_inters_api_called"); });
    events.interstitialOpened.Connect(*this, [this] {
        CountForAttribution("af_inters_displayed");
        Firebase().LogShowInterstitialComplete(interstitialPlacement);
    });
    events.interstitialClosed.Connect(*this, [this] { Run(onInterstitialClose); });

    events.bannerLoaded.Connect(*this, [this] { OnBannerLoaded(); });
    events.bannerLoadFailed.Connect(*this, [this] {
        isBannerLoaded = false;
        AnnounceBanner(false);
    });
    events.bannerScreenPresented.Connect(*this, [] { log::Info("BannerAdScreenPresentedEvent"); });
}

void IronSourceAdsController::OnApplicationPause(bool paused) {
    Mediation().OnApplicationPause(paused);
}

void IronSourceAdsController::OnDestroy() {
    // The handlers hold `this`, so they must not outlive the controller. At shutdown the service
    // may already be gone, hence the check.
    if (HasService<IAdMediation>()) Mediation().events.Disconnect(*this);
}

void IronSourceAdsController::Handle(const Message& /*message*/) {
    Bus().RemoveSubcriber(LarkMessageType::OnLoadingCompleted, *this);
}

bool IronSourceAdsController::IsVideoRewardAdsReady() {
    return isIronsourceInit && Mediation().IsRewardedVideoAvailable();
}

// Clears the reward left from the previous video, so closing this one early pays nothing. If the
// service has not been started, neither callback is kept or run.
void IronSourceAdsController::ShowVideoAds(Action onEarned, Action onClosed, const std::string& placement) {
    if (!isIronsourceInit) return;
    canReceiveReward = false;
    onUserEarnedReward = std::move(onEarned);
    onAdClosed = std::move(onClosed);
    rewardPlacement = placement;
    CountForAttribution("af_rewarded_ad_eligible");
    Mediation().ShowRewardedVideo();
}

void IronSourceAdsController::OnVideoRewarded() {
    // Set before the reporting, so that an error there cannot cost the player the reward. The
    // reward itself is given in OnVideoClosed.
    canReceiveReward = true;
    try {
        CountForAttribution("af_rewarded_ad_displayed");
        Firebase().LogShowRewardVideoComplete(rewardPlacement);
    } catch (const std::exception& error) {
        log::Error("Error in RewardedVideoAdRewardedEvent: {}", error.what());
    }
}

void IronSourceAdsController::OnVideoClosed() const {
    // Copied first, because the reward callback may show another video, and ShowVideoAds would
    // then replace onAdClosed before this video's own callback has run.
    const Action closed = onAdClosed;
    if (canReceiveReward) Run(onUserEarnedReward);
    Run(closed);
}

void IronSourceAdsController::LoadRewardedVideo() {
    throw std::logic_error("LoadRewardedVideo is not implemented");
}

bool IronSourceAdsController::IsInterstitialAdsReady() {
    return isIronsourceInit && Mediation().IsInterstitialReady();
}

void IronSourceAdsController::ShowInterstitial(Action onClose, const std::string& placement) {
    if (!isIronsourceInit) return;
    onInterstitialClose = std::move(onClose);
    interstitialPlacement = placement;
    Mediation().ShowInterstitial();
}

void IronSourceAdsController::LoadInterstitial() const {
    if (isIronsourceInit) Mediation().LoadInterstitial();
}

void IronSourceAdsController::OnUpdate() {
    // After a check at 40 seconds, the next one comes once the time is past 70. The stamp moves
    // before the load is asked for, so a failing load is not repeated on every frame.
    if (Time().GameTime() - timeStamp <= kInterstitialCheckSeconds) return;
    timeStamp = static_cast<float>(Time().GameTime());
    if (!IsInterstitialAdsReady()) LoadInterstitial();
}

void IronSourceAdsController::ShowBanner() {
    if (!isIronsourceInit || isBannerShowed) return;
    // Nothing is displayed yet in this case: OnBannerLoaded carries on when the banner arrives.
    if (!isBannerLoaded) return Mediation().LoadBanner();
    Mediation().DisplayBanner();
    isBannerShowed = true;
    AnnounceBanner(true);
}

// Leaves isBannerLoaded as it is, so the next ShowBanner can display the same banner without
// loading it again.
void IronSourceAdsController::HideBanner() {
    isBannerShowed = false;
    if (isIronsourceInit) Mediation().HideBanner();
}

// During the break the banner still counts as loaded, but it is hidden and not announced, so a
// later ShowBanner can display it at once.
void IronSourceAdsController::OnBannerLoaded() {
    isBannerLoaded = true;
    // No banner shows during the break that the player earned with a video.
    if (AdsController::IsInRemoveAdsGrace()) return HideBanner();
    isBannerShowed = true;
    AnnounceBanner(true);
    log::Info("BannerAdLoadedEvent");
    Ads().ShowBannerAds();
}

}  // namespace plume
