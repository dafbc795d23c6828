#pragma once

#include "engine/core/scenes.h"
#include "engine/text/label.h"
#include "engine/video/video_player.h"
#include "game_services/ads/zuno_ads_store.h"

namespace plume::zuno {

/// What the two full-screen ads share: a countdown on real time before they can be closed, and the click.
class FullScreenAd : public Component {
public:
    Ref<Node> closeBtn;
    Ref<Label> countDownText;
    Ref<Image> countDownCircle;
    /// In seconds.
    float waitTime;

    void OnClickAds();

protected:
    explicit FullScreenAd(float seconds) : waitTime(seconds) {}

    Routine CountDown(bool roundsDown);
    /// Tells the controller and destroys the view, in that order or the other, and then tells whoever asked for the
    /// ad. Once only.
    void Close(bool tellsFirst);

    std::optional<ZunoAdsData> adsData_;
    Action onClose_;

private:
    bool isClosed_ = false;
};

/// The in-house interstitial: one picture.
class ZunoInterstitialAds final : public FullScreenAd {
public:
    ZunoInterstitialAds() : FullScreenAd(5) {}

    Ref<Image> adsImage;

    static ZunoInterstitialAds& Spawn(const Template& view, const ZunoAdsData& adsData, Action onClose);
    void Init(const ZunoAdsData& adsData, Action onClose);
    void OnClickClose() { Close(true); }

private:
    void OnStart() override;
};

/// The in-house rewarded video. The reward is earned when the countdown ends, whatever the video does.
class ZunoVideoAds final : public FullScreenAd {
public:
    ZunoVideoAds() : FullScreenAd(15) {}

    Ref<VideoPlayer> videoPlayer;
    Ref<Node> installBtn;

    static ZunoVideoAds& Spawn(const Template& view, const ZunoAdsData& adsData, Action onUserEarnedReward,
                               Action onClose);
    void Init(const ZunoAdsData& adsData, Action onUserEarnedReward, Action onClose);
    void OnClickClose();

private:
    void OnStart() override;
    Routine EarnReward();

    Action onUserEarnedReward_;
};

Node& BuildInterstitialAd(Node& parent);
/// `pixels` is the most that the video is decoded to.
Node& BuildVideoAd(Node& parent, Vec2 pixels);

}  // namespace plume::zuno
