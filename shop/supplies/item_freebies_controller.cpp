/*
 * Runs the shop's sale list. GenerateItems deals the rows of the current list to the slots, and
 * each element sells its row for gems or for videos. What is left of an item is kept in the
 * preferences under the slot's number, not in the element, so a sale can be completed without the
 * cell. A new list is had for gems, for a video or when the clock runs out, and while the
 * controller exists all three go through RefreshItemList.
 */
#include "shop/supplies/item_freebies_controller.h"

#include "board/information/list_item_info_panel_controller.h"
#include "bridges/ads_controller.h"
#include "bridges/firebase_service_controller.h"
#include "engine/animation/tween.h"
#include "engine/data/lists.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/resource_helper.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/items/display_item.h"
#include "restaurant/state/daily_missions_controller.h"
#include "restaurant/state/daily_tasks_manager.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/supplies/purchase.h"
#include "shop/supplies/sale_list.h"
#include "widgets/indicators.h"

namespace plume {
namespace {

constexpr double kSecondsPastCooldown = 1.25;

}  // namespace

void ItemFreebiesElement::Init(const ShopItemConfig& row) {
    itemData = row;
    itemIcon->SetSprite(IconOf(row.ID));
    itemName->SetText(Localized("name_" + row.ID));
    neededMark->SetActive(DailyTasks().IsMainTaskRequiredItemID(row.ID));
    SetUpData();
}

int ItemFreebiesElement::Stock(int slot, const ShopItemConfig& row) {
    // A slot with nothing stored still has its full limit, so a row with a limit of 3 starts at 3.
    // A stored number below 0 reads as 0.
    return std::max(0, prefs::GetInt(pref_key::SaleItemsLeft(slot), row.Limit));
}

void ItemFreebiesElement::SetUpData() const {
    const int stock = Stock(slot, itemData);
    amountLeft->SetText(StockText(stock));
    if (gemButton) {
        // A slot with a gem button must hold a row that has a gem price, since the value is taken
        // without a test.
        gemButton->SetText(GemPriceOf(itemData).value());
        gemButton->SetAvailable(stock > 0);
    } else {
        video->node().SetActive(stock > 0);
        soldOutButton->SetActive(stock == 0);
    }
}

void ItemFreebiesElement::OnClickPurchaseBtn() const {
    const int price = GemPriceOf(itemData).value();
    // The stock is read afresh, so a tap on a slot that has just sold out costs nothing.
    if (Stock(slot, itemData) == 0) return;
    // When gems are short, CheckFunds itself turns an open shop to the gems, so the other branch
    // has nothing to show.
    if (CheckFunds(Currency::Gem, price)) {
        // Paid before ShowReward, which ends in a save, so that the payment and the goods are
        // stored together.
        Spend(Currency::Gem, price, "spend_item_buy", "gem_spend_item_buy");
        Firebase().LogItemBuyShop(itemData.ID);
        Firebase().LogEvent("buy_item_gem", {{"source", itemData.ID}});
        DailyMissions().OnAddDailyMissionsDataValue(mission::kBuyShopItem, 1);
        ShowReward(slot, itemData);
        SetUpData();
    } else {
        Data().SaveData();
    }
    Bus().Send(LarkMessageType::OnDataChange);
}

void ItemFreebiesElement::ClickWatchAd() {
    // The slot and the row are copied, so the player gets the item that was on offer when the
    // video was started, even if the element has been given another row since. The cell is redrawn
    // only if it still exists.
    const auto pay = [place = slot, row = itemData, cell = Ref(*this)] {
        ShowReward(place, row);
        if (cell) cell->SetUpData();
    };
    ShowVideoThenPay(adsName, pay);
}

void ItemFreebiesElement::ShowReward(int slot, const ShopItemConfig& row) {
    // The first sale from a limit of 3 stores 2, because Stock falls back on the limit while
    // nothing is stored.
    prefs::SetInt(pref_key::SaleItemsLeft(slot), Stock(slot, row) - 1);
    const ItemId item = ItemId::Of(row.ID);
    // Energy is credited to the balance at once, while other items go to the queue. DeliverItem
    // completes the purchase itself, so this branch returns before the call below would complete
    // it a second time.
    if (item.chain != item_chain::kEnergy) return DeliverItem(row.ID, true);
    Earn(Currency::Energy, ResourceHelper::AmountOf(item.chain, item.level).value_or(0), "item_freebies");
    CompletePurchase({row.ID, "1"});
}

void ItemFreebiesElement::OnClickInfoBtn() const {
    ListItemInfoPanelController::Spawn(itemData.ID);
}

void ItemFreebiesElement::ResetAdsCoolDown() const {
    Ads().ResetAdsCoolDown(adsName);
}

bool ItemFreebiesController::IsActiveTypeItemsContainsType_ID(const std::vector<int>& list, int type) {
    return Contains(list, type);
}

bool ItemFreebiesController::IsActiveTypeItemsContains_ID(const std::vector<ShopItemConfig>& list,
                                                          const std::string& id) {
    return FindBy(list, &ShopItemConfig::ID, id) != nullptr;
}

void ItemFreebiesController::OnStart() {
    GenerateItems();
    video->onStateChanged.Connect(*this, [this](RewardedButton::State /*state*/) { SetUpData(); });
    SetUpData();
}

void ItemFreebiesController::GenerateItems() {
    const SaleList list = CurrentSaleList();
    for (const Ref<ItemFreebiesElement>& element : itemElements) {
        // Rows are matched by the element's slot number, not by its position in itemElements, and
        // the number must lie within the list. A slot without a row is hidden and keeps its
        // earlier data.
        const std::optional<ShopItemConfig>& row = list.at(element->slot);
        element->node().SetActive(row.has_value());
        if (row) element->Init(*row);
    }
}

void ItemFreebiesController::SetUpData() const {
    video->Refresh();
    refreshQuotaLeft->SetText(VideosLeftText(adsName));
}

void ItemFreebiesController::OnClickRefreshItemList() {
    if (!CheckFunds(Currency::Gem, kRefreshPrice)) return;
    Spend(Currency::Gem, kRefreshPrice, "shop_refresh", "gem_shop_refresh");
    RefreshItemList();
    Data().SaveData();
    Bus().Send(LarkMessageType::OnDataChange);
}

void ItemFreebiesController::ClickWatchAd() {
    // The first slot's placement is copied now because the controller may be gone when the video
    // pays. The callback then resets that cooldown and discards the list itself, leaving out the
    // redraw.
    const auto pay = [list = Ref(*this), videoSlot = itemElements.front()->adsName] {
        if (list) return list->RefreshItemList();
        Ads().ResetAdsCoolDown(videoSlot);
        DiscardSaleList();
        prefs::Save();
    };
    ShowVideoThenPay(adsName, pay);
}

void ItemFreebiesController::RefreshItemList() {
    // Needs at least one element, since front() on an empty vector is undefined.
    itemElements.front()->ResetAdsCoolDown();
    // Discarded before GenerateItems asks for the current list, so that the old one is not dealt
    // again.
    DiscardSaleList();
    GenerateItems();
    SetUpData();
    ShopPanelController::NotePurchase();
    for (const Ref<ItemFreebiesElement>& element : itemElements) tween::PunchScale(element->node(), 0.08f, 0.4f, 1);
}

Routine ItemFreebiesController::ClockTimeCountdown() {
    // The end is fixed once and the time left is taken from the clock on each pass, so waits that
    // run a little long do not add up to an error.
    const double listEndsAt = NextSaleListStamp();
    for (double left = listEndsAt - Time().LocalNow(); left > 0; left = listEndsAt - Time().LocalNow()) {
        clockTimeCountdownText->SetText(ui::ClockText(left));
        co_await RealSeconds(1);
    }
    // This resets the placement of the refresh video; RefreshItemList resets that of the first
    // slot. The routine ends after one draw and has to be started again for the next.
    Ads().ResetAdsCoolDown(adsName);
    RefreshItemList();
}

Routine ItemFreebiesController::AdsCountDown() const {
    while (Ads().GetAdsCooldownSecond(adsName) > 0) co_await RealSeconds(1);
    // The extra 1.25 seconds keep the redraw clear of the very moment at which the cooldown ends.
    co_await Seconds(kSecondsPastCooldown);
    SetUpData();
}

}  // namespace plume
