/*
 * Carries out the sales and video rewards of the shop's fixed cells. A sale checks the funds
 * first, takes the price and then hands over the goods, while the video cell leaves its payment to
 * ShowVideoThenPay. The number of boxes bought and the reward on offer live in the preferences, so
 * they outlast the cells.
 */
#include "shop/supplies/shop_elements.h"

#include "board/information/list_item_info_panel_controller.h"
#include "bridges/ads_controller.h"
#include "bridges/firebase_service_controller.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/rewards.h"
#include "foundation/data/tool_helper.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/items/flying_items.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/supplies/purchase.h"

namespace plume {
namespace {

constexpr double kSecondsPastMidnight = 1.25;

/// Analytics is told by `VideoReward::Grant` itself, because coins go under the gems' source.
constexpr RewardRule kVideoRule{
    .detail = "earn_dailyShop", .keys = RewardRule::Keys::AllButEnergy, .energyDetail = "shop"};

// The number belongs to the placement, so cells with the same adsName would share it.
std::string ValueKey(const VideoReward& reward) {
    return reward.adsName + "reward_value";
}

}  // namespace

int BoxesShopElement::Price() const {
    // A box that costs 100 in the table goes for 100 + 15 * 3 = 145 after three purchases. The sum
    // is made in doubles, so a high count cannot overflow an int on the way.
    return ToolHelper::Saturated(Data().GetItemDataBase(boxId)->Cost + double{kPriceStep} * prefs::GetInt(CountKey()));
}

void BoxesShopElement::OnClickPurchaseBtn() const {
    const int price = Price();
    if (!CheckFunds(Currency::Coin, price)) return;
    Spend(Currency::Coin, price, "spend_box_buy", "coin_spend_box_buy");
    Firebase().LogItemBuyShop(boxId);
    // Comes after the price was fixed and before SetUpData, which then shows the price of the next
    // box.
    prefs::SetInt(CountKey(), prefs::GetInt(CountKey()) + 1);
    DeliverItem(boxId, false);
    Bus().Send(LarkMessageType::OnDataChange);
    SetUpData();
}

void CashPackController::OnBtnBuyClick() const {
    if (!CheckFunds(Currency::Gem, cost)) return;
    Firebase().LogItemBuyShop("Coin");
    Spend(Currency::Gem, cost, "cash_pack");
    Earn(Currency::Coin, reward, "cash_pack");
    Bus().Send(LarkMessageType::OnDataChange);
    TopBarController::Instance().SpawnEarnGoldEffect(Scattered(icon->CanvasPosition()), reward);
    ShopPanelController::NotePurchase();
}

int VideoReward::Value() const {
    // 0 stands for no number drawn yet, so the range must not include it, or the offer could
    // change from one look to the next.
    if (prefs::GetInt(ValueKey(*this)) == 0) RewardValueReset();
    return prefs::GetInt(ValueKey(*this));
}

void VideoReward::RewardValueReset() const {
    prefs::SetInt(ValueKey(*this), random::Below(rewardValueMin, rewardValueMax));
}

void VideoReward::Grant() const {
    // Read before the reset, so that the player gets the number that was on show.
    const KeyValue goods{itemId, std::to_string(Value())};
    GrantRewards({goods}, kVideoRule, [](const Granted& granted) {
        if (granted.currency && granted.currency != Currency::Energy)
            Firebase().LogEarn(ReportName(*granted.currency), granted.amount, "gem_earn_dailyShop");
    });
    RewardValueReset();
    CompletePurchase(goods);
}

void GemCoinShopElement::OnCreate() {
    video->onStateChanged.Connect(*this, [this](RewardedButton::State /*state*/) { SetUpData(); });
    AwaitNextMidnight();
    SetUpData();
}

void GemCoinShopElement::AwaitNextMidnight() {
    newDayAt_ = DateTime::Now().Date().AddDays(1).Stamp() + kSecondsPastMidnight;
}

void GemCoinShopElement::OnUpdate() {
    if (Time().LocalNow() < newDayAt_) return;
    // Moving the stamp first makes the rest run once a day and not in each frame.
    AwaitNextMidnight();
    Ads().ResetAdsCoolDown(reward.adsName);
    reward.RewardValueReset();
    SetUpData();
}

void GemCoinShopElement::SetUpData() const {
    quotaBadge->SetActive(CanOfferVideo(reward.adsName));
    freeQuotaLeft->SetText(VideosLeftText(reward.adsName));
    rewardValueText->SetText(fmt::format("+{}", reward.Value()));
}

void GemCoinShopElement::ClickWatchAd() {
    // Holds a copy of the reward and a checked reference to the cell: if the shop was closed
    // meanwhile, the reward is still paid and just the redrawing is left out.
    const auto pay = [paid = reward, cell = Ref(*this)] {
        paid.Grant();
        if (const TopBarController* bar = TopBarController::TryInstance()) bar->CheckNotification();
        if (!cell) return;
        cell->video->Refresh();
        cell->SetUpData();
    };
    ShowVideoThenPay(reward.adsName, pay);
}

void ItemToSellElement::SetUpData(int stt) {
    const ItemToSell& row = Data().ItemToSellData.ItemToSells.at(stt);
    itemId = row.itemId;
    price = row.price;
    goItem->Scaled(row.scale);
    txtPrice->SetText(price);
}

void ItemToSellElement::OnBtnGemClick() const {
    if (!CheckFunds(Currency::Gem, price)) return;
    Data().AddGem(-price);
    // The gems are taken by now; the copied id lets the item follow without this cell.
    PayAfterAMoment([item = itemId] { DeliverItem(item, true); });
}

void ItemToSellElement::OnClickInfoBtn() const {
    ListItemInfoPanelController::Spawn(itemId);
}

}  // namespace plume
