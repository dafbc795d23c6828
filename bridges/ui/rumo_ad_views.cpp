/*
 * Drives the three views of a campaign: a full-screen picture, a video with a reward, and a small
 * icon. The two full-screen views get their element and callbacks through Init, which has to come
 * before OnStart, and count down in real time before they offer to close. The icon picks its own
 * element after a delay. All three share the tap handling, where a click is reported only once the
 * player returns to the game.
 */
#include "bridges/ui/rumo_ad_views.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "engine/graphics/picture_file.h"
#include "engine/net/reachability.h"
#include "engine/services/links.h"
#include "engine/text/label.h"
#include "engine/video/video_player.h"
#include "foundation/data/data_controller.h"

namespace plume {

using Act = AdsCampaignStatus::Act;

void RumoAdView::OnClickAds() {
    // Remembers whether the link opened, so a link that fails to open is not counted as a click.
    shouldUpdateAdsStatus = Service<ILinks>().Open(adsData.targetUrl);
}

void RumoAdView::OnApplicationFocus(bool focused) {
    // Losing focus stops at the first test and leaves the flag set. Regaining it clears the flag,
    // so one opened link counts once.
    if (!focused || !std::exchange(shouldUpdateAdsStatus, false)) return;
    RumoAdsController::Instance().UpdateAdsCampaign(adsData.id, Act::Clicked, adsData.type);
}

void RumoAdView::HoldSound() {
    isHoldingSound_ = true;
    audio::SetPaused(true);
}

void RumoAdView::OnApplicationPause(bool paused) {
    // Coming back from the background brings the sound back, but the ad is still in front of the game.
    if (!paused && isHoldingSound_) audio::SetPaused(true);
}

void RumoAdView::OnDestroy() {
    if (isHoldingSound_) audio::SetPaused(false);
}

// `done` is called whether or not the picture loads, so the caller can hide what stayed empty.
void RumoAdView::ShowPicture(Image& image, std::function<void(bool isShown)> done) const {
    LoadPictureFile(*this, adsData.Path(), [this, &image, done = std::move(done)](std::shared_ptr<Picture> picture) {
        const bool isShown = picture != nullptr;
        isShown ? image.SetPicture(std::move(picture)) : log::Error("The creative {} cannot be shown", adsData.name);
        done(isShown);
    });
}

void RumoInterstitialAds::Init(const AdsElement& element, Action /*onCloseAndReward*/, Action onClose) {
    adsData = element;
    onIntersAdsClosed = std::move(onClose);
}

void RumoInterstitialAds::OnStart() {
    Time().SetTimeScale(0);
    HoldSound();
    ShowPicture(*adsImage, [this](bool isShown) { adsImage->node().SetActive(isShown); });
    StartRoutine(CountDown());
}

Routine RumoInterstitialAds::CountDown() {
    // Real seconds are needed, as OnStart stopped game time. With a wait of 3 the steps are 0, 1
    // and 2, and the button appears after the third second.
    for (; eslapseTime < waitTime; ++eslapseTime) co_await RealSeconds(1);
    closeBtn->SetActive(true);
}

void RumoInterstitialAds::OnClickClose() {
    // A second tap on a node already being destroyed would run the callback twice.
    if (node().IsDoomed()) return;
    node().Destroy();
    if (onIntersAdsClosed) Contained("going on after an interstitial", onIntersAdsClosed);
    Time().SetTimeScale(1);
}

void RumoVideoAds::Init(const AdsElement& element, Action reward, Action close) {
    adsData = element;
    onCloseAndReward = std::move(reward);
    onClose = std::move(close);
}

void RumoVideoAds::OnStart() {
    HoldSound();
    // The countdown does not depend on the video: it runs even when nothing is cached to play.
    if (adsData.IsCached()) videoPlayer->Play(adsData.Path());
    StartRoutine(CountDown());
}

Routine RumoVideoAds::CountDown() {
    for (; eslapseTime < waitTime; ++eslapseTime) {
        countDownText->SetText(fmt::format("{}", waitTime - eslapseTime));
        // Both values are floats, so the division keeps its fraction: after 3 of 10 seconds the
        // text says 7 and the circle is 0.7 full.
        countDownCircle->fillAmount = 1 - eslapseTime / waitTime;
        co_await RealSeconds(1);
    }
    countDownCircle->node().SetActive(false);
    closeBtn->SetActive(true);
    installBtn->SetActive(true);
}

void RumoVideoAds::OnClickClose() {
    if (node().IsDoomed()) return;
    node().Destroy();
    // With a wait of 10, 9 elapsed seconds give 9 > 9, which is false, and the plain close runs;
    // 10 gives the reward.
    const Action& action = eslapseTime > waitTime - 1 ? onCloseAndReward : onClose;
    if (action) action();
}

void RumoAdsIcon::OnStart() {
    constexpr int kLastLevelWithoutIcon = 6;
    holder->SetActive(false);
    // Tested once, at the start: level 6 gets no icon, level 7 does.
    if (Shared<Reachability>().isReachable && Data().Level() > kLastLevelWithoutIcon) {
        After(Seconds(delay), [this] { ShowIcon(); });
    } else {
        node().SetActive(false);
    }
}

void RumoAdsIcon::ShowIcon() {
    const std::vector<AdsElement> icons = RumoAdsController::Instance().GetAdsElementWithType(creative::kIcon);
    node().SetActive(!icons.empty());
    if (icons.empty()) return;
    adsData = random::Pick(icons);
    ShowPicture(*adsImage, [this](bool isShown) {
        node().SetActive(isShown);
        holder->SetActive(true);
        // Counted as shown only when the picture is really up, not when the icon was picked.
        if (isShown) RumoAdsController::Instance().UpdateAdsCampaign(adsData.id, Act::Shown, adsData.type);
    });
}

}  // namespace plume
