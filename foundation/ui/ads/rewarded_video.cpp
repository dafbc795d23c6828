/*
 * Shows rewarded videos and keeps the buttons that offer them up to date. `ShowRewardedVideo` puts
 * the request into a shared `Viewing`, whose two callbacks may come in either order.
 * `RewardedButton` polls the ad policy through `StateOf` and touches its parts only when something
 * has changed.
 */
#include "foundation/ui/ads/rewarded_video.h"

#include "bridges/ads_controller.h"
#include "bridges/api_controller.h"
#include "bridges/firebase_service_controller.h"
#include "bridges/zuno_controller.h"
#include "engine/core/clock.h"
#include "foundation/data/data_controller.h"
#include "widgets/indicators.h"

namespace plume {
namespace {

constexpr double kRefreshSeconds = 0.25;

/// A network may report the reward before or after the close, and either of them twice.
struct Viewing {
    RewardedVideo video;
    bool isRewarded = false;
    bool isClosed = false;

    void Reward() {
        // `exchange` sets the flag and returns the old value, so a repeated callback stops here
        // and the reward is granted once.
        if (std::exchange(isRewarded, true)) return;
        if (video.isCounted) Ads().OnWatchAdsCompleted(video.placement);
        if (video.onReward) video.onReward();
        // Whichever of `Reward` and `Close` comes second sends the report, so it goes out once,
        // and only for a video that both paid and closed.
        if (isClosed) Report();
    }

    void Close() {
        if (std::exchange(isClosed, true)) return;
        if (isRewarded) Report();
        if (video.onClosed) video.onClosed(isRewarded);
    }

    void Report() const {
        if (video.tellsBackEnd) Api().LogAdViewedTracking(AdViewedTracking::Of(video.placement));
        if (!video.reportAs.empty()) GameServices().AdsLogReward(Data().Level(), video.reportAs);
    }
};

RewardedButton::State StateOf(std::string_view placement) {
    if (CanOfferVideo(placement)) return RewardedButton::State::Ready;
    // A cooldown counts only while quota is left. With the quota used up there is nothing to wait
    // for, and the state is `Unavailable`.
    const bool comesBackToday = Ads().CanShowAdsWithQuota(placement) && Ads().HasCooldown(placement);
    return comesBackToday ? RewardedButton::State::CoolingDown : RewardedButton::State::Unavailable;
}

}  // namespace

bool ShowRewardedVideo(RewardedVideo video) {
    if (!Ads().IsRewardVideoAdsReady()) return false;
    // Both callbacks share this object, so it lives until the last of them is let go, whatever
    // happens to the caller. `video` is moved from here on, which is why the placement is read
    // from `viewing`.
    const auto viewing = std::make_shared<Viewing>(Viewing{std::move(video)});
    Ads().ShowVideoReward([viewing] { viewing->Reward(); }, [viewing] { viewing->Close(); }, viewing->video.placement);
    return true;
}

bool CanOfferVideo(std::string_view placement) {
    return Ads().CanShowAds(placement) && Ads().IsRewardVideoAdsReady();
}

void ReportShopVideo(std::string_view placement) {
    Firebase().LogEvent("ads_show", {{"source", std::string(placement)}});
}

void RewardedButton::Refresh() {
    // Set first, so that a call from outside also puts off the next automatic one.
    nextRefresh_ = Time().RealTime() + kRefreshSeconds;
    const State state = StateOf(placement);
    // Comes before the early return below, because the seconds run down while the state stays the
    // same. The label is written only when the number changes.
    if (state == State::CoolingDown && waitTime) {
        const int seconds = Ads().GetAdsCooldownSecond(placement);
        if (std::exchange(secondsShown_, seconds) != seconds) waitTime->SetText(ui::ClockText(seconds));
    }
    if (std::exchange(state_, state) == state) return;
    if (watch) watch->SetActive(state == State::Ready);
    if (wait) wait->SetActive(state == State::CoolingDown);
    if (unavailable) unavailable->SetActive(state == State::Unavailable);
    if (state == State::Ready && report == Report::Usual) Firebase().LogAdsShow(placement);
    if (state == State::Ready && report == Report::AsShop) ReportShopVideo(placement);
    onStateChanged.Emit(state);
}

void RewardedButton::OnEnable() {
    // With no state remembered, the next `Refresh` counts as a change: it sets all the parts,
    // reports a ready video again and emits the signal.
    state_.reset();
    Refresh();
}

void RewardedButton::OnUpdate() {
    if (Time().RealTime() >= nextRefresh_) Refresh();
}

}  // namespace plume
