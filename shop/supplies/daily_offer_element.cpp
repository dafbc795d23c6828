/*
 * Runs the cells of the daily supplies: whether one can be claimed, how its price is taken, and
 * how the item is handed over. The free, coin, gem and video routes all end in Claim, which stores
 * the day under the offer's name, delivers the item and redraws the shop's cells. That stored day
 * is what closes an offer until the day changes. The coin route passes through the free one, while
 * the gem and video routes reach Claim later, from a callback.
 */
#include "shop/supplies/daily_offer_element.h"

#include "board/information/list_item_info_panel_controller.h"
#include "board/screen/game_play_state.h"
#include "bridges/ads_controller.h"
#include "bridges/firebase_service_controller.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/ads/rewarded_video.h"
#include "restaurant/state/daily_missions_controller.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/supplies/purchase.h"

namespace plume {

bool DailyOfferElement::IsOfferActive(std::string_view adsName) {
    return prefs::GetInt(adsName, -1) != DateTime::Now().DayOfYear();
}

void DailyOfferElement::OnStart() {
    // The player may go and fetch the coins that were missing.
    Bus().AddSubcriber(LarkMessageType::OnDataChange, *this);
    SetUpData();
}

void DailyOfferElement::SetUpData() const {
    // This has to come before ShowClaimButton, which only ever hides the gem button, and does so
    // when the cell can be claimed.
    if (gemBtn) gemBtn->SetActive(!Ads().IsRewardVideoAdsReady());
    ShowClaimButton();
    if (IsOfferActive(adsName)) ReportShopVideo(adsName);
}

void DailyOfferElement::ShowClaimButton() const {
    const bool isActive = IsOfferActive(adsName);
    const bool lacksVideo = isAdsReward && !Ads().IsRewardVideoAdsReady();
    // Only the gem box is tested for coins: with 499 gold its disabled button shows, with 500 its
    // claim button.
    const bool lacksCoins = adsName == daily_offer::kGemBox && Data().Gold() < kCoinPrice;
    const bool canClaim = isActive && !lacksVideo && !lacksCoins;
    claimBtn->SetActive(canClaim);
    disableBtn->SetActive(!canClaim);
    if (canClaim && gemBtn) gemBtn->SetActive(false);
    countDownText->SetText(isActive ? "1 Left" : "0 Left");
}

void DailyOfferElement::Claim(const std::string& adsName, const std::string& itemId) {
    // Stored before the cells are redrawn below, because they read it to tell whether the offer is
    // still open.
    prefs::SetInt(adsName, DateTime::Now().DayOfYear());
    DeliverItem(itemId, false);
    if (GamePlayState* board = GamePlayState::TryInstance()) board->CheckShopNotification();
    // Without a shop the item is delivered all the same, and only the redraw is left out.
    if (const auto* shop = FindByType<ShopPanelController>()) {
        for (const auto* cell : shop->node().GetAllInChildren<DailyOfferElement>()) cell->ShowClaimButton();
        shop->SetUpDailySupplies();
        shop->CheckPigNotification();
    }
}

void DailyOfferElement::OnClickFreeBtn() const {
    // Counted here and not in Claim, so the gem and video routes do not add to this mission.
    if (itemId == daily_offer::kGemBoxItem) DailyMissions().OnAddDailyMissionsDataValue(mission::kTakeFreeOffer, 1);
    Claim(adsName, itemId);
}

void DailyOfferElement::OnClickCoinBtn(int cost) const {
    // The balance may have changed since the button was drawn, so it is compared with the price
    // again before anything is spent.
    if (Data().Gold() < cost) return;
    Spend(Currency::Coin, cost, "daily_offer", "coin_spend_dailyOffer");
    Bus().Send(LarkMessageType::OnDataChange);
    Firebase().LogItemBuyShop(itemId);
    OnClickFreeBtn();
}

void DailyOfferElement::ClickWatchAd() const {
    ShowVideoThenPay(adsName, [offer = adsName, item = itemId] { Claim(offer, item); });
}

void DailyOfferElement::OnBtnGemClick() const {
    if (Data().Gem() < kGemPrice) return;
    // The gems are taken at once, and the item follows after the wait. The callback holds copies
    // of both strings, so it does not depend on this cell.
    Spend(Currency::Gem, kGemPrice, "daily_offer");
    // Paid as a video would be, and counted as one.
    PayAfterAMoment([offer = adsName, item = itemId] {
        Ads().OnWatchAdsCompleted(offer);
        Claim(offer, item);
    });
}

void DailyOfferElement::OnClickInfoBtn() const {
    ListItemInfoPanelController::Spawn(itemId);
}

}  // namespace plume
