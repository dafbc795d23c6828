/*
 * Plays the ad network for the game with ads that it builds itself, and reports back through its
 * events. Init comes first, since loading and showing need the stage it makes. Loads answer after
 * a short delay, and both kinds of full-screen ad share ShowCard, which stops the game and its
 * sound until the ad is closed.
 */
#include "stand_ins/ads/local_ad_mediation.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/scenes.h"

namespace plume {
namespace {

constexpr double kLoadSeconds = 0.1;

// In US dollars.
constexpr double kVideoRevenue = 0.012;
constexpr double kInterstitialRevenue = 0.006;
constexpr double kBannerRevenue = 0.0005;

}  // namespace

void LocalAdMediation::Init(std::string_view appKey) {
    if (IsStarted()) return;
    if (appKey.empty()) return log::Error("The ad mediation cannot start without an application key");
    stage_ = scenes::Persistent().AddChild("AdMediation").Stretch().Add<Component>();
    Load([this] { events.videoAvailabilityChanged.Emit(IsRewardedVideoAvailable()); });
}

void LocalAdMediation::OnApplicationPause(bool paused) {
    // The countdown runs on real time, so it has to be held while the game is in the background.
    if (card_) card_->isHeld = paused;
    // Coming back from the background brings the sound back, but the ad is still in front of the game.
    if (!paused && IsShowingCard()) audio::SetPaused(true);
}

void LocalAdMediation::ShowCard(float seconds, bool isRewarded) {
    card_ = BuildAdCard(stage_->node(), turn_++, seconds, isRewarded);
    // An ad takes the screen from the game, which stands still and falls silent until it has it back.
    const float timeScale = Time().TimeScale();
    Time().SetTimeScale(0);
    audio::SetPaused(true);
    card_->onClosed.Connect(*this, [timeScale] {
        // A scale that something else has set during the ad is left alone; one still at 0 goes
        // back to what it was, such as 1.
        if (Time().TimeScale() == 0) Time().SetTimeScale(timeScale);
        audio::SetPaused(false);
    });
}

void LocalAdMediation::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) return;
    ShowCard(kVideoSeconds, true);
    // The reward goes out at the end of the countdown, before the player closes the ad; closing
    // early brings videoClosed without it.
    card_->onFinished.Connect(*this, [this] { events.videoRewarded.Emit(); });
    card_->onClosed.Connect(*this, [this] {
        events.videoAvailabilityChanged.Emit(IsRewardedVideoAvailable());
        events.videoClosed.Emit();
    });
    ReportImpression("rewarded_video", kVideoRevenue);
}

void LocalAdMediation::LoadInterstitial() {
    Load([this] {
        // What counts is hasFill at the end of the load, not when it was asked for, and without it
        // nothing is announced.
        hasInterstitial_ = hasFill;
        if (hasInterstitial_) events.interstitialReady.Emit();
    });
}

void LocalAdMediation::ShowInterstitial() {
    if (!IsInterstitialReady()) return;
    // Used up before the ad opens, so the next showing needs another LoadInterstitial.
    hasInterstitial_ = false;
    ShowCard(kInterstitialSeconds, false);
    card_->onClosed.Connect(*this, [this] { events.interstitialClosed.Emit(); });
    events.interstitialOpened.Emit();
    ReportImpression("interstitial", kInterstitialRevenue);
}

void LocalAdMediation::LoadBanner() {
    Load([this] {
        // The old banner goes even when there is nothing to replace it.
        if (banner_) banner_->Destroy();
        if (!hasFill) return events.bannerLoadFailed.Emit();
        banner_ = BuildAdBanner(stage_->node(), turn_++);
        // A listener may call HideBanner in answer, so the check for an impression has to come
        // after this.
        events.bannerLoaded.Emit();
        // One that was hidden before anyone could see it earns nothing.
        if (banner_->IsActive()) ReportImpression("banner", kBannerRevenue);
    });
}

void LocalAdMediation::DisplayBanner() {
    // A banner that is already in view is not counted a second time.
    if (!banner_ || banner_->IsActive()) return;
    banner_->SetActive(true);
    ReportImpression("banner", kBannerRevenue);
}

void LocalAdMediation::HideBanner() {
    if (banner_) banner_->SetActive(false);
}

void LocalAdMediation::Load(Action loaded) {
    if (!IsStarted()) return log::Error("An ad was asked for before the ad mediation was started");
    // Real seconds, because game time stands still while a full-screen ad is open. WhileAlive
    // guards the action, as the stage can outlast this object.
    stage_->After(RealSeconds(kLoadSeconds), WhileAlive(std::move(loaded)));
}

void LocalAdMediation::ReportImpression(std::string adUnit, double revenue) const {
    events.impressionDataReady.Emit(
        {.adNetwork = "local", .instanceName = "neighbourhood", .adUnit = std::move(adUnit), .revenue = revenue});
}

}  // namespace plume
