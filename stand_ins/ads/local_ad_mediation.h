#pragma once

#include "engine/services/ad_mediation.h"
#include "stand_ins/ads/ad_card.h"

namespace plume {

/// An ad network that needs no network: it advertises the shops of the neighbourhood on cards that it draws itself.
class LocalAdMediation final : public IAdMediation, public Object {
public:
    static constexpr float kVideoSeconds = 5;
    static constexpr float kInterstitialSeconds = 3;

    /// While cleared, there are no ads to be had.
    bool hasFill = true;

    bool IsStarted() const { return static_cast<bool>(stage_); }
    bool Consents() const { return consents_; }

    void SetConsent(bool consents) override { consents_ = consents; }
    void Init(std::string_view appKey) override;
    void OnApplicationPause(bool paused) override;

    bool IsRewardedVideoAvailable() const override { return IsStarted() && hasFill && !IsShowingCard(); }
    void ShowRewardedVideo() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return hasInterstitial_ && !IsShowingCard(); }
    void ShowInterstitial() override;

    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;

private:
    bool IsShowingCard() const { return card_ && card_->node().IsActive(); }
    void ShowCard(float seconds, bool isRewarded);
    /// Calls `loaded` once the time that an ad takes to load is over.
    void Load(Action loaded);
    void ReportImpression(std::string adUnit, double revenue) const;

    /// On the node that holds the ads, which outlives the scenes.
    Ref<Component> stage_;
    Ref<AdCard> card_;
    Ref<Node> banner_;
    int turn_ = 0;
    bool consents_ = false;
    bool hasInterstitial_ = false;
};

}  // namespace plume
