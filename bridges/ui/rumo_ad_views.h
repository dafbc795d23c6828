#pragma once

#include "bridges/cross_promotion/rumo_ads_controller.h"

namespace plume {

class Image;
class Label;
class VideoPlayer;

/// What every view of a campaign shares: a tap opens its link, and counts as a click when the player comes back.
class RumoAdView : public Component {
public:
    AdsElement adsData;
    bool shouldUpdateAdsStatus = false;

    void OnClickAds();

protected:
    /// Decodes the creative into the image without holding up a frame, and says whether it could.
    void ShowPicture(Image& image, std::function<void(bool isShown)> done) const;
    /// Silences the game for as long as the view covers it.
    void HoldSound();

private:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    bool isHoldingSound_ = false;
};

/// A campaign's picture all over the screen, with the game standing still behind it.
class RumoInterstitialAds : public RumoAdView, public IRumoAdView {
public:
    static Node& Build(Node& parent);

    Ref<Image> adsImage;
    Ref<Node> closeBtn;
    Action onIntersAdsClosed;
    /// In seconds of real time.
    float eslapseTime = 0;
    float waitTime = 3;

    void OnClickClose();

private:
    void Init(const AdsElement& element, Action onCloseAndReward, Action onClose) override;
    void OnStart() override;
    Routine CountDown();
};

/// A campaign's video, which pays its reward when it is closed after the countdown.
class RumoVideoAds : public RumoAdView, public IRumoAdView {
public:
    static Node& BuildVertical(Node& parent) { return Build(parent, {720, 1280}); }
    static Node& BuildLandscape(Node& parent) { return Build(parent, {1280, 720}); }

    Ref<VideoPlayer> videoPlayer;
    Ref<Node> closeBtn;
    Ref<Node> installBtn;
    Ref<Label> countDownText;
    Ref<Image> countDownCircle;
    Action onClose;
    Action onCloseAndReward;
    /// In seconds of real time.
    float eslapseTime = 0;
    float waitTime = 10;

    void OnClickClose();

private:
    /// `pixels` is the most that the video is decoded to.
    static Node& Build(Node& parent, Vec2 pixels);
    void Init(const AdsElement& element, Action reward, Action close) override;
    void OnStart() override;
    Routine CountDown();
};

/// A campaign's icon among a screen's buttons. It stays hidden until it has something to show.
class RumoAdsIcon : public RumoAdView {
public:
    static Node& Build(Node& parent);

    Ref<Image> adsImage;
    Ref<Node> holder;
    /// In seconds of game time.
    int delay = 10;

private:
    void OnStart() override;
    void ShowIcon();
};

}  // namespace plume
