/*
 * Prices the energy refill when the pop-up starts, then pays energy out for gems, for a tutorial
 * or for a video. A completed refill goes through CloseSatisfied, which clears actionAfterClose
 * before calling OnHide. So only a player who leaves without a refill can be led on to the starter
 * pack or the gem shop.
 */
#include "shop/energy/buy_energy_controller.h"

#include "bridges/firebase_service_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "foundation/ui/tutorial_starter.h"
#include "restaurant/state/daily_missions_controller.h"
#include "shop/supplies/purchase.h"

namespace plume {
namespace {

constexpr int kFirstPrice = 5;
constexpr int kMostDoublings = 6;
constexpr int kFollowUpLevel = 5;
/// What the reward pop-up shows for a refill.
constexpr const char* kRefillItem = "202_4_5";

void CompleteRefill() {
    DailyMissions().OnAddDailyMissionsDataValue(mission::kBuyEnergy, 1);
    CompletePurchase({kRefillItem, "1"});
}

}  // namespace

void BuyEnergyController::OnStart() {
    // Each counted gem purchase doubles the price: a count of 0 gives 5, 1 gives 10, and from 6 on
    // it stays at 320. The clamp also keeps the shift from being negative.
    cost = kFirstPrice << std::clamp(Data().GetGameData().BuyEnergyByGem, 0, kMostDoublings);
    txtGem->SetText(fmt::format("x{}", cost));
    SetUpData();
    isTutorial = StartTutorialOnce("FirstBuyEnergy");
}

void BuyEnergyController::SetUpData() const {
    freeQuotaLeft->SetText(VideosLeftText(adsName));
}

void BuyEnergyController::OnBtngemClick() {
    if (IsClosing()) return;
    if (Data().Gem() < cost) {
        TopBarController::Instance().OnClickOpenShop(kGemsShop);
        isClickOpenShop = true;
        return;
    }
    Spend(Currency::Gem, cost, "spend_energy_buy", "gem_spend_energy_buy");
    Firebase().LogItemBuyShop(kRefillItem);
    Bus().Send(LarkMessageType::OnDataChange);
    Earn(Currency::Energy, kEnergyForGems, "gem_spend_energy_buy", "energy_earn_gem");
    // Raised after the payment, so the higher price applies to the next pop-up that starts; this
    // one keeps the cost it showed.
    ++Data().GetGameData().BuyEnergyByGem;
    CompleteRefill();
    Firebase().LogLevelBuyEnergy();
    CloseSatisfied();
}

void BuyEnergyController::OnBtnFreeForTutClick() {
    if (IsClosing()) return;
    // Nothing is spent and BuyEnergyByGem stays as it is, so this refill does not raise the gem
    // price.
    Earn(Currency::Energy, kEnergyForGems, "free_for_tut");
    CompleteRefill();
    CloseSatisfied();
}

void BuyEnergyController::ClickWatchAd() {
    // The Ref guards only the closing: if the pop-up is gone when the reward is paid, the energy
    // is still granted.
    const auto pay = [offer = Ref(*this)] {
        Earn(Currency::Energy, kEnergyForVideo, "energy_earn_ads", "energy_earn_ads");
        CompletePurchase({"Energy", std::to_string(kEnergyForVideo)});
        Firebase().LogLevelBuyEnergy();
        if (offer) offer->CloseSatisfied();
    };
    ShowVideoThenPay(adsName, pay);
}

void BuyEnergyController::CloseSatisfied() {
    actionAfterClose = false;
    OnHide();
}

void BuyEnergyController::OnHide() const {
    if (IsClosing()) return;
    popup->Close();
    if (!actionAfterClose || Data().Level() < kFollowUpLevel || isTutorial || isClickOpenShop) return;
    // The gem shop is the fallback for when OfferStarterPack returns false.
    if (!OfferStarterPack()) TopBarController::Instance().OnClickOpenShop(kGemsShop);
}

}  // namespace plume
