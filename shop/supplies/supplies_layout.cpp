/*
 * Builds the cells of the shop's supplies and ties them to their components. A builder adds the
 * card, puts a component on it, fills in the fields that the component works with and sends the
 * button clicks to its methods. Boxes and items for sale are looked up in the tables first, and
 * one that is not found gets no card.
 */
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "shop/packs/pack_layout.h"
#include "shop/panel/shop_card_layout.h"
#include "shop/supplies/daily_offer_element.h"
#include "shop/supplies/item_freebies_controller.h"
#include "shop/supplies/shop_elements.h"
#include "widgets/kit.h"

namespace plume {
namespace {

using ui::Hue;

constexpr Vec2 kWideButton{290, 120};
/// The hours at which the six-item list is drawn again, which hold while nothing counts down on its chip.
constexpr std::string_view kSaleDrawHours = "12:00 · 00:00";

// The slots share the card, the mark, the stock chip and the info button, and part ways at the
// payment: slot 0 gets a video button, the others a gem button. The fields for the other way of
// paying are left unset.
ItemFreebiesElement& AddSaleSlot(Node& shelf, int slot) {
    const ShopCard card = AddItemCard(shelf, fmt::format("SaleSlot{}", slot));
    auto& element = card.node.Add<ItemFreebiesElement>();
    element.slot = slot;
    element.itemIcon = card.picture;
    element.itemName = card.title;
    element.neededMark = ui::AddImage(card.node, "ui_tasks").Sized(62).At(-108, 92);
    element.amountLeft = AddStockChip(card.node)->label;
    AddInfoButton(card).OnClick(element, &ItemFreebiesElement::OnClickInfoBtn);
    if (slot > 0) {
        element.gemButton = AddCardButton(card.node, "OnClickPurchaseBtn", Hue::Green, "", "icon_Gem")
                                .OnClick(element, &ItemFreebiesElement::OnClickPurchaseBtn);
        return element;
    }
    element.adsName = "Ad_ShopItem";
    const auto video = AddShopVideoButton(card.node, element.adsName);
    // Starts hidden, while the sold-out button below starts in view but unavailable.
    element.video = video.offer.At(kCardButtonPlace).Hidden();
    video.watch.OnClick(element, &ItemFreebiesElement::ClickWatchAd);
    const auto soldOut = AddCardButton(card.node, "SoldOut", Hue::Blue, Localized("txt_watch"), "ui_video");
    soldOut->SetAvailable(false);
    element.soldOutButton = soldOut;
    return element;
}

void AddRefreshRow(Node& list, ItemFreebiesController& sale) {
    Node& row = ui::AddImage(list, "inset").Named("RefreshSale").Sized(kShelfWidth, 160);
    ui::AddImage(row, "ui_refresh").Sized(76).At(-404, 0);
    ui::AddLabel(row, Localized("txt_shop_refresh"), ui::kHeading.Size(36), {240, 110}).At(-236, 0);
    const auto video = AddShopVideoButton(row, sale.adsName);
    sale.video = video.offer.At(36, -6);
    // With no video to be had, the row offers only gems.
    sale.video->unavailable = nullptr;
    video.watch.OnClick(sale, &ItemFreebiesController::ClickWatchAd);
    // A child of the watch button, so it moves and hides together with it.
    sale.refreshQuotaLeft = AddStockChip(video.watch).At(0, 62)->label;
    AddCardButton(row, "OnClickRefreshItemList", Hue::Green, ItemFreebiesController::kRefreshPrice, "icon_Gem")
        .At(314, -6)
        .OnClick(sale, &ItemFreebiesController::OnClickRefreshItemList);
}

}  // namespace

void BoxesShopElement::Build(Node& shelf, const std::string& boxId) {
    // Price follows the pointer to the box's table row unchecked, so a box without a row must not
    // get a cell.
    if (Data().GetItemDataBase(boxId) == nullptr) return;
    const ShopCard card = AddItemCard(shelf, "Box" + boxId, boxId);
    card.picture.Sized(190).At(0, 26);
    auto& box = card.node.Add<BoxesShopElement>();
    box.boxId = boxId;
    box.costText = AddCardButton(card.node, "OnClickPurchaseBtn", Hue::Green, "", "icon_Coin")
                       .OnClick(box, &BoxesShopElement::OnClickPurchaseBtn)
                       ->label;
}

void CashPackController::Build(Node& shelf, int cost, int reward, std::string_view picture) {
    const ShopCard card = AddAmountCard(shelf, fmt::format("CashPack{}", cost), reward, picture);
    auto& pack = card.node.Add<CashPackController>();
    // The same cost is charged by the component and shown on the button, so the price on show is
    // the price taken.
    pack.cost = cost;
    pack.reward = reward;
    pack.icon = card.picture;
    AddCardButton(card.node, "OnBtnBuyClick", Hue::Green, cost, "icon_Gem")
        .OnClick(pack, &CashPackController::OnBtnBuyClick);
}

void GemCoinShopElement::Build(Node& list, const VideoReward& reward, const std::string& titleKey,
                               std::string_view picture) {
    Node& card = ui::AddImage(list, "inset").Named(reward.adsName).Sized(kShelfWidth, 200);
    auto& cell = card.Add<GemCoinShopElement>();
    // OnCreate reads both reward and video, so they have to be set before it runs.
    cell.reward = reward;
    AddShowpiece(card, picture, 220, kWhite).At(-344, 0);
    ui::AddLabel(card, Localized(titleKey), ui::kHeading.Size(42).Aligned(Align::Left), {360, 70}).At(-50, 40);
    cell.rewardValueText = ui::AddLabel(card, "", ui::kAmount.Aligned(Align::Left).OneLine(), {360, 80}).At(-50, -32);

    const auto video = AddShopVideoButton(card, reward.adsName, kWideButton);
    cell.video = video.offer.At(296, -14);
    video.watch.OnClick(cell, &GemCoinShopElement::ClickWatchAd);
    const auto quota = AddStockChip(card).At(296, 60);
    // The chip is kept as a whole to be shown or hidden, and its label separately for the number
    // of videos left.
    cell.quotaBadge = quota;
    cell.freeQuotaLeft = quota->label;
}

void ItemToSellElement::Build(Node& shelf, int stt) {
    const std::vector<ItemToSell>& rows = Data().ItemToSellData.ItemToSells;
    // The index is checked against the size before it is used. A negative price is refused because
    // OnBtnGemClick adds -price: at -5 that would give the player 5 gems.
    if (stt >= std::ssize(rows) || rows[stt].price < 0 || Data().GetItemDataBase(rows[stt].itemId) == nullptr) return;
    const ShopCard card = AddItemCard(shelf, "Item" + rows[stt].itemId, rows[stt].itemId);
    auto& cell = card.node.Add<ItemToSellElement>();
    cell.goItem = card.picture.At(0, 26);
    AddInfoButton(card).OnClick(cell, &ItemToSellElement::OnClickInfoBtn);
    cell.txtPrice = AddCardButton(card.node, "OnBtnGemClick", Hue::Green, "", "icon_Gem")
                        .OnClick(cell, &ItemToSellElement::OnBtnGemClick)
                        ->label;
    // Comes last because it writes to goItem and txtPrice; this component has no OnCreate that
    // would do it later.
    cell.SetUpData(stt);
}

Node& DailyOfferElement::Build(Node& shelf, std::string_view adsName, const std::string& itemId, Price price) {
    const ShopCard card = AddItemCard(shelf, std::string(adsName), itemId);
    auto& cell = card.node.Add<DailyOfferElement>();
    cell.adsName = adsName;
    cell.itemId = itemId;
    cell.isAdsReward = price == Price::Video;
    cell.countDownText = AddStockChip(card.node)->label;
    AddInfoButton(card).OnClick(cell, &DailyOfferElement::OnClickInfoBtn);

    // Makes the claim button and a hidden, unavailable twin with the same look, so the cell can
    // swap one for the other without touching text or colour.
    const auto addClaim = [&](std::string name, Hue hue, const Text& text, std::string_view icon, Action claim) {
        cell.claimBtn = AddCardButton(card.node, std::move(name), hue, text, icon).OnClick(cell, std::move(claim));
        const auto disabled = AddCardButton(card.node, "Unavailable", hue, text, icon).Hidden();
        disabled->SetAvailable(false);
        cell.disableBtn = disabled;
    };
    switch (price) {
        case Price::Free:
            addClaim("OnClickFreeBtn", Hue::Green, Localized("txt_free"), "", [&cell] { cell.OnClickFreeBtn(); });
            break;
        case Price::Coins:
            addClaim("OnClickCoinBtn", Hue::Green, kCoinPrice, "icon_Coin",
                     [&cell] { cell.OnClickCoinBtn(kCoinPrice); });
            break;
        case Price::Video:
            addClaim("ClickWatchAd", Hue::Blue, Localized("txt_watch"), "ui_video", [&cell] { cell.ClickWatchAd(); });
            // A second way to pay beside the video, which starts out of sight.
            cell.gemBtn = AddCardButton(card.node, "OnBtnGemClick", Hue::Green, kGemPrice, "icon_Gem")
                              .Hidden()
                              .OnClick(cell, &DailyOfferElement::OnBtnGemClick);
            break;
    }
    return card.node;
}

void ItemFreebiesController::Build(Node& list) {
    Label& clock = AddTimedHeading(list, Localized("txt_shop_sale"));
    clock.node().name = "SaleClock";
    // StoredListHolds in sale_list.cpp lets go of the list at these same hours, so a change there
    // needs a change here.
    clock.SetText(kSaleDrawHours);
    Node& shelf = AddShelf(list, "ItemFreebiesController");
    auto& sale = shelf.Add<ItemFreebiesController>();
    sale.clockTimeCountdownText = clock;
    // Added in order, so an element's index in itemElements equals its slot.
    for (int slot = 0; slot < pref_key::kSaleSlots; ++slot) sale.itemElements.emplace_back(AddSaleSlot(shelf, slot));
    // Goes into the list and not into the shelf, so it does not take a place among the cells.
    AddRefreshRow(list, sale);
}

}  // namespace plume
