/*
 * Holds the steps that the shop's purchases share: testing the balance, handing over goods, and
 * paying out after a video or a short wait. CompletePurchase saves before it opens the reward
 * panel, so callers must have changed the player's data by then.
 */
#include "shop/supplies/purchase.h"

#include "bridges/ads_controller.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/ads/rewarded_video.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/rewards/reward_panel_controller.h"
#include "shop/panel/shop_panel_controller.h"

namespace plume {

bool CheckFunds(Currency currency, int price) {
    // A balance equal to the price is enough. Nothing is taken here; spending is left to the
    // caller.
    if (Balance(currency) >= price) return true;
    if (const auto* shop = FindByType<ShopPanelController>())
        shop->ChooseShopElement(currency == Currency::Coin ? kCoinShop : kGemsShop);
    return false;
}

void CompletePurchase(const KeyValue& goods) {
    Data().SaveData();
    prefs::Save();
    ShopPanelController::NotePurchase();
    RewardPanelController::Spawn({.Items = {goods}});
}

void DeliverItem(const std::string& itemId, bool refreshesQueue) {
    // Queued first, so that the save in CompletePurchase includes the item.
    Data().AddItemInQueue(MakeItem(itemId), refreshesQueue);
    CompletePurchase({itemId, "1"});
}

bool ShowVideoThenPay(const std::string& placement, Action pay, bool isCounted, Wait delay) {
    auto onReward = [placement, pay = std::move(pay), isCounted, delay] {
        Ads().After(delay, [placement, pay, isCounted] {
            if (isCounted) Ads().OnWatchAdsCompleted(placement);
            pay();
        });
    };
    // The video's own count is turned off because the callback above does the counting, after the
    // delay and just before the payment.
    return ShowRewardedVideo({.placement = placement, .onReward = std::move(onReward), .isCounted = false});
}

void PayAfterAMoment(Action pay) {
    Ads().After(Seconds(kSecondsBeforePay), std::move(pay));
}

Text StockText(int left) {
    return Localized("txt_shop_left", left);
}

Text VideosLeftText(std::string_view placement) {
    // Asked first, because it is what clears an earlier day's count.
    if (!Ads().CanShowAdsWithQuota(placement)) return StockText(0);
    // A quota of 5 with 2 videos counted leaves 3.
    return StockText(Ads().GetAdsSettingByName(placement).adsQuota - Ads().GetAdsDataByName(placement).adsCount);
}

}  // namespace plume
