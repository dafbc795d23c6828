/*
 * Runs a full-screen ad from spawning to closing. `Spawn` must hand over the data before `OnStart`
 * reads it; `OnStart` then begins the creative and the countdown, whose end reveals the close
 * button. The video ad also pays its reward at that point.
 */
#include "game_services/ads/views/full_screen_ads.h"

#include <cmath>

#include "engine/graphics/picture_file.h"
#include "game_services/ads/ad_inhouse_controller.h"

namespace plume::zuno {

void FullScreenAd::OnClickAds() {
    if (!adsData_) return;
    ZunoAds::ActionAds(*this, AdsActionType::Click, adsData_->type, adsData_->id);
    AdInhouseController::OnClickAd(*adsData_);
}

Routine FullScreenAd::CountDown(bool roundsDown) {
    closeBtn->SetActive(false);
    countDownCircle->node().SetActive(true);
    // A wait of 5 shows 5, 4, 3, 2, 1 while the ring goes from 1.0 to 0.2. A wait of 2.5 takes
    // three steps: 2, 1, 0 rounded down, or 2.5, 1.5, 0.5 otherwise. A wait of zero skips the
    // loop, and with it the division.
    for (int elapsed = 0; static_cast<float>(elapsed) < waitTime; ++elapsed) {
        const float left = waitTime - static_cast<float>(elapsed);
        countDownText->SetText(fmt::format("{}", roundsDown ? std::floor(left) : left));
        countDownCircle->fillAmount = left / waitTime;
        co_await RealSeconds(1);
    }
    countDownCircle->node().SetActive(false);
    closeBtn->SetActive(true);
}

void FullScreenAd::Close(bool tellsFirst) {
    // Stops a second tap from notifying twice, and does nothing for a view that is already being
    // destroyed.
    if (isClosed_ || node().IsDoomed()) return;
    isClosed_ = true;
    const auto tell = [this] {
        if (adsData_) AdInhouseController::OnCLoseAd(*adsData_);
    };
    if (tellsFirst) tell();
    // Members are still used after this, which relies on the node being only marked for
    // destruction here.
    node().Destroy();
    if (!tellsFirst) tell();
    Notify(onClose_);
}

ZunoInterstitialAds& ZunoInterstitialAds::Spawn(const Template& view, const ZunoAdsData& adsData, Action onClose) {
    // The result is dereferenced at once, so a template put in place of the library's own must
    // carry this component too.
    ZunoInterstitialAds& ad = *Ref(view.Instantiate().Get<ZunoInterstitialAds>());
    ad.Init(adsData, std::move(onClose));
    return ad;
}

void ZunoInterstitialAds::Init(const ZunoAdsData& adsData, Action onClose) {
    adsData_ = adsData;
    onClose_ = std::move(onClose);
}

void ZunoInterstitialAds::OnStart() {
    if (adsData_) {
        LoadPictureFile(*this, adsData_->GetAdsPath(), [this](std::shared_ptr<Picture> picture) {
            // Without a picture the image is hidden along with the tap area under it, leaving the
            // countdown and the close button. The countdown does not wait for the load.
            adsImage->node().SetActive(picture != nullptr);
            if (picture) adsImage->SetPicture(std::move(picture));
        });
    }
    StartRoutine(CountDown(true));
}

ZunoVideoAds& ZunoVideoAds::Spawn(const Template& view, const ZunoAdsData& adsData, Action onUserEarnedReward,
                                  Action onClose) {
    ZunoVideoAds& ad = *Ref(view.Instantiate().Get<ZunoVideoAds>());
    ad.Init(adsData, std::move(onUserEarnedReward), std::move(onClose));
    return ad;
}

void ZunoVideoAds::Init(const ZunoAdsData& adsData, Action onUserEarnedReward, Action onClose) {
    adsData_ = adsData;
    onUserEarnedReward_ = std::move(onUserEarnedReward);
    onClose_ = std::move(onClose);
}

void ZunoVideoAds::OnStart() {
    if (adsData_ && adsData_->IsAdsAvaiable()) videoPlayer->Play(adsData_->GetAdsPath());
    StartRoutine(EarnReward());
}

Routine ZunoVideoAds::EarnReward() {
    co_await CountDown(false);
    installBtn->SetActive(true);
    Notify(onUserEarnedReward_);
}

void ZunoVideoAds::OnClickClose() {
    videoPlayer->Stop();
    Close(false);
}

}  // namespace plume::zuno
