#pragma once

#include "foundation/ui/popup_controller.h"

namespace plume {

/// Sells energy: for gems, at a price that doubles with each purchase of the day; for a video; and as a priced pack.
/// A player who leaves empty-handed is shown an offer.
class BuyEnergyController : public PopupController {
public:
    static constexpr int kEnergyForGems = 100;
    static constexpr int kEnergyForVideo = 20;

    static Node& Build(Node& parent);

    std::string adsName = "Ad_EnergyItem";
    Ref<Label> txtGem;
    Ref<Label> freeQuotaLeft;

    void SetUpData() const;
    void OnBtngemClick();
    /// The tutorial's refill.
    void OnBtnFreeForTutClick();
    void ClickWatchAd();
    void OnBuyIapComplete() { CloseSatisfied(); }
    void SetActionAfterClose() { actionAfterClose = true; }
    void OnHide() const;

private:
    void OnStart() override;
    void CloseSatisfied();

    int cost = 0;
    /// Closing leads on to an offer, unless the player has been to the shop or is being taught.
    bool actionAfterClose = false;
    bool isClickOpenShop = false;
    bool isTutorial = false;
};

}  // namespace plume
