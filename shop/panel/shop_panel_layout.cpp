/*
 * Lays out the shop's pop-up: a tall frame with counters above it, three scrolling sections, and
 * the tabs that switch them. Everything is built at once, and the nodes that the controller later
 * toggles or writes to are stored in its members along the way. Sections and daily supplies start
 * hidden, and the controller reveals the right ones after opening. Pack cards come from the
 * catalogue at build time, so a pack that is not on sale leaves no gap on its shelf.
 */
#include "engine/graphics/preload.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/screen/safe_area.h"
#include "shop/daily_pack/starter_pack_controller.h"
#include "shop/packs/iap_pack_helper.h"
#include "shop/packs/pack_layout.h"
#include "shop/panel/shop_card_layout.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/remove_ads/remove_ads_prompts.h"
#include "shop/supplies/daily_offer_element.h"
#include "shop/supplies/item_freebies_controller.h"
#include "shop/supplies/shop_elements.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kFrameWidth = 1050;
// Kept free above the frame for the counters. They are anchored to the frame's top edge and stand
// 226 - 81 = 145 over it.
constexpr float kRoomAbove = 226;
constexpr float kRoomBelow = 16;
/// Right over the top bar's counters, so that whatever flies to those lands on these.
constexpr float kCountersY = kRoomAbove - 81;
constexpr float kTabsHeight = 110;
constexpr float kListGap = 14;

constexpr int kGemPacks = 6;
constexpr std::array kBundleSizes{"S", "M", "L"};
constexpr int kItemsForGems = 6;

/// A row of the coin shelf that is paid for in gems.
struct CashPack {
    int gems;
    int coins;
    std::string_view picture;
};
// Kept apart from the larger ones so that AddCoinSection can put the pack sold for money between
// them, in the order of the pictures. Coins per gem rise with the size: 26 here, then 28, 30, 32
// and about 34.
constexpr CashPack kSmallestCashPack{20, 520, "shop_coins_1"};
constexpr std::array<CashPack, 4> kLargerCashPacks{{{50, 1400, "shop_coins_3"},
                                                    {120, 3600, "shop_coins_4"},
                                                    {300, 9600, "shop_coins_5"},
                                                    {700, 24000, "shop_coins_6"}}};

void AddCounters(ShopPanelController& shop) {
    const auto add = [&shop](std::string_view icon, float x) {
        return ui::AddCounter(*shop.popup->frame, icon, 262).Anchor(anchor::kTop).At(x, kCountersY);
    };
    const auto energy = add("icon_Energy", -202).Named("ShopEnergy");
    const auto coins = add("icon_Coin", 92).Named("ShopCoins");
    const auto gems = add("icon_Gem", 386).Named("ShopGems");
    // The left inset of 74 keeps the number off the icon.
    for (const auto& counter : {energy, coins, gems}) counter->label->node().Stretch({74, 10, 30, 20});
    shop.energyIcon = energy->icon;
    shop.energyText = energy->label;
    shop.coinText = coins->label;
    shop.rubyText = gems->label;

    // Names the icons, not the whole counters, as the places where energy, coins and gems land.
    auto& anchors = shop.node().Add<CurrencyAnchors>();
    anchors.tfEnergy = energy->icon->node();
    anchors.tfCoin = coins->icon->node();
    anchors.tfRuby = gems->icon->node();
}

void AddTabs(ShopPanelController& shop) {
    // The order must match the Section enum, because the index of the chosen tab goes to
    // OnTabClick unchanged: 0 gems, 1 coins, 2 items.
    const auto tabs = ui::AddTabs(*shop.popup->body,
                                  {{"GemsTab", Localized("txt_shop_gems"), "icon_Gem"},
                                   {"CoinsTab", Localized("txt_shop_coins"), "icon_Coin"},
                                   {"ItemsTab", Localized("txt_shop_items"), "ui_gift"}},
                                  kShelfWidth);
    tabs.Anchor(anchor::kTop).At(0, -kTabsHeight / 2 - 10);
    // The line under the tabs is a child of their row, so it has to be left out of the layout or
    // it would take up room like a fourth tab.
    ui::AddImage(tabs, "pill")
        .Sized(kShelfWidth + 16, 8)
        .At(0, -kTabsHeight / 2)
        .Tinted(Color::Hex(0xE6BE86))
        .node()
        .ignoresLayout = true;
    tabs->onSelect.Connect(shop, [&shop](int index) { shop.OnTabClick(index); });
    shop.tabs = tabs;
    // Goes on the last tab, which must stay the items tab, since the gem box that the badge
    // announces is on sale there. CheckPigNotification shows and hides it.
    shop.pigNotification.emplace_back(ui::AddBadge(tabs->tabs.back()->node()).Named("PigNotification").node());
}

ScrollView& AddSection(ShopPanelController& shop, ShopPanelController::Section section, std::string_view name) {
    // Hidden until OnTabClick picks a section. The list starts 124 below the top of the body,
    // clear of the tabs, whose centre is 65 below it.
    const auto list =
        ui::AddScrollList(*shop.popup->body, Axis::Vertical, kListGap, 18).Named(std::string(name)).Hidden();
    shop.shopElements.at(section) = list.Stretch({0, kTabsHeight + 14, 0, -20});
    return *list;
}

void AddPricedCard(Node& shelf, const std::string& packName, std::string_view picture) {
    const std::optional<Pack> pack = IAPPackHelper::GetPackOnSale(packName);
    // The check for contents guards front(), which must not be called on an empty vector. Only the
    // first entry is shown as the amount, so the card suits packs of a single kind.
    if (!pack || pack->Items.empty()) return;
    const ShopCard card = AddAmountCard(shelf, packName, pack->Items.front().Value, picture);
    AddPackButton(card.node, packName, kCardButton).At(kCardButtonPlace);
}

void AddBundles(ShopPanelController& shop, Node& list) {
    AddHeading(list, Localized("txt_shop_bundles"));
    // Three groups are made because the controller switches all three, but only the first is
    // filled below.
    for (Ref<Node>& group : shop.bundlePacks) {
        group = ui::AddColumn(list, {.gap = kListGap, .fitsContent = true}).Named("BundlePacks").Sized(kShelfWidth, 0);
    }
    for (size_t i = 0; i < kBundleSizes.size(); ++i) {
        const PackController* seller = AddPackBanner(*shop.bundlePacks.front(), fmt::format("bundle{}", i + 1),
                                                     fmt::format("shop_bundle_{}", i + 1), "", kShelfWidth);
        // Names and captions come from the index, not from a count of the banners made: without
        // "bundle2", "bundle3" still gets its own picture and "L".
        if (seller == nullptr) continue;
        // The seller sits on the button, so its parent is the card. The banner was given an empty
        // title, and this component is put on that label, found by the name that AddPackBanner
        // gives it.
        auto& caption = seller->node().Parent()->Find("Title")->Add<DetailsShopLocalize>();
        caption.nameLocalize = "txt_shop_bundle";
        caption.staticName = kBundleSizes.at(i);
    }
}

void AddGemSection(ShopPanelController& shop) {
    shop.gemScroll = AddSection(shop, ShopPanelController::kGems, kGemsShop);
    Node& list = shop.gemScroll->Content();
    GemCoinShopElement::Build(list, {"Ad_Gem", "Gem", 2, 6}, "txt_shop_free_gems", "shop_gems_1");
    // Hangs on the free gems' cell made just above, so the name looked up must be the one passed
    // there. MidnightCountdown writes the same text here as on the daily supplies.
    shop.txtDailyCountdown2 =
        ui::AddChip(*list.Find("Ad_Gem"), "", {210, 50}, "ui_clock").Named("DailyCountdown2").At(-344, -70)->label;
    RemoveAdsBannerController::Build(list, kShelfWidth);
    Node& shelf = AddShelf(list);
    // Counts from 1, as the packs and their pictures do: "gempack1" with "shop_gems_1" up to
    // "gempack6" with "shop_gems_6".
    for (int size = 1; size <= kGemPacks; ++size)
        AddPricedCard(shelf, fmt::format("gempack{}", size), fmt::format("shop_gems_{}", size));
    shop.starterPack = StarterPackController::Build(list, kShelfWidth);
    AddBundles(shop, list);
}

void AddCoinSection(ShopPanelController& shop) {
    Node& list = AddSection(shop, ShopPanelController::kCoins, kCoinShop).Content();
    GemCoinShopElement::Build(list, {"Ad_Coin", "Coin", 60, 121}, "txt_shop_free_coins", "shop_coins_1");
    Node& shelf = AddShelf(list);
    const auto add = [&shelf](const CashPack& pack) {
        CashPackController::Build(shelf, pack.gems, pack.coins, pack.picture);
    };
    add(kSmallestCashPack);
    // The one card here that is priced in money. If it is not on sale, the larger packs close up
    // behind the smallest.
    AddPricedCard(shelf, "coinpack1", "shop_coins_2");
    for (const CashPack& pack : kLargerCashPacks) add(pack);
}

void AddDailySupplies(ShopPanelController& shop, Node& list) {
    using namespace daily_offer;
    using enum DailyOfferElement::Price;
    // The return type is spelled out because a lambda would otherwise drop the reference, and the
    // callers rename or store the node itself.
    const auto add = [](Node& shelf, std::string_view key, const char* itemId,
                        DailyOfferElement::Price price) -> Node& {
        return DailyOfferElement::Build(shelf, key, itemId, price);
    };
    shop.txtDailyCountdown = AddTimedHeading(list, Localized("txt_shop_daily_supplies"));

    // All three shelves are built whatever the level, and SetUpDailySupplies shows one. An offer
    // is known by its key alone, so kEnergyChest claimed on this shelf at level 13 also counts as
    // taken on the middle shelf at level 14.
    Node& early = AddShelf(list, "DailySupplies0").SetActive(false);
    shop.DailySupplies0 = early;
    add(early, kEnergyChest, "201_7_1", Free).name = "ShopBox1Tut";
    add(early, kExtraEnergyChest, "201_7_1", Video);

    Node& middle = AddShelf(list, "DailySupplies1").SetActive(false);
    shop.DailySupplies1 = middle;
    add(middle, kExtraEnergyChest, "201_7_1", Free);
    // These two share one place: the controller shows the second once the first is claimed. With
    // the free chest and the gem box, that leaves three cards, one full row.
    shop.DailySupplies1_21 = add(middle, kEnergyChest, "201_7_1", Video);
    shop.DailySupplies1_22 = add(middle, kSecondEnergyChest, "201_7_2", Video);

    Node& late = AddShelf(list, "DailySupplies2").SetActive(false);
    shop.DailySupplies2 = late;
    add(late, kExtraEnergyChest, "201_7_1", Free);
    // Three chests take turns in one place here, so this shelf also shows three cards at a time.
    shop.DailySupplies2_21 = add(late, kEnergyChest, "201_7_1", Video);
    shop.DailySupplies2_22 = add(late, kSecondEnergyChest, "201_7_2", Video);
    shop.DailySupplies2_23 = add(late, kThirdEnergyChest, "201_7_3", Video);

    // Added after the chests so that the gem box ends each row. The list holds pointers so that
    // the cards go to the shelves themselves and not to copies.
    for (Node* shelf : {&early, &middle, &late}) add(*shelf, kGemBox, kGemBoxItem, Coins);
}

void AddItemSection(ShopPanelController& shop) {
    Node& list = AddSection(shop, ShopPanelController::kItems, kItemsShop).Content();
    AddDailySupplies(shop, list);
    ItemFreebiesController::Build(list);

    AddHeading(list, Localized("txt_shop_chests"));
    Node& chests = AddShelf(list);
    for (const char* boxId : {"107_6_1", "107_6_2", "107_6_3"}) BoxesShopElement::Build(chests, boxId);
    GemCoinShopElement::Build(list, {"Ad_ShopBox", "107_6_1", 1, 2}, "txt_shop_free_chest", "icon_107_6_1");

    AddHeading(list, Localized("txt_shop_boosters"));
    Node& boosters = AddShelf(list);
    // The row number is all that tells the element what to sell; it runs from 0 to 5.
    for (int row = 0; row < kItemsForGems; ++row) ItemToSellElement::Build(boosters, row);
}

}  // namespace

void ShopPanelController::Preload() {
    // Letters are prepared for one style and size at a time, so the sizes below must follow the
    // layout: 32 is the title of an item card, 46 a shelf's heading.
    const std::string figures = "0123456789+$.";
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Names and headings, then what stands on buttons, and amounts.
    for (const float size : {32.0f, 46.0f}) preload::Letters(alphabet + figures, ui::kHeading.Size(size));
    // Takes the letters from the translated words, so that those of the current language are
    // covered even where the plain alphabet has none of them.
    preload::Letters(figures + Translate("txt_watch") + Translate("txt_free"), ui::kOutlined.Size(46));
    preload::Letters(figures + Translate("title_shop"), ui::kAmount);
}

Node& ShopPanelController::Build(Node& parent) {
    auto [popup, shop] = AddPopupWith<ShopPanelController>(
        parent, "ShopPanelController", {.title = Localized("title_shop"), .size = {kFrameWidth, 0}});
    popup.node().Add<SafeArea>();
    // As tall as the screen allows.
    Node& frame = popup.frame->Sized(kFrameWidth, -kRoomAbove - kRoomBelow).At(0, (kRoomBelow - kRoomAbove) / 2);
    // Anchored to both ends, the frame reads its height as a difference from its parent's. In a
    // parent 1920 high it is 1920 - 242 = 1678, and its centre, 105 below the middle, leaves 226
    // above and 16 below.
    frame.anchorMin = anchor::kBottom;
    frame.anchorMax = anchor::kTop;
    ui::Built(*popup.closeButton).At(-58, -42).OnClick(shop, &ShopPanelController::OnClickClose);
    AddCounters(shop);
    AddGemSection(shop);
    AddCoinSection(shop);
    AddItemSection(shop);
    AddTabs(shop);
    return popup.node();
}

}  // namespace plume
