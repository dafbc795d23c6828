/*
 * Puts each row of one table of wares through two opposite checks: with exactly the price in hand
 * the purchase yields exactly the goods, and with one unit less, or an abandoned video, it changes
 * nothing. Snapshots of the player's holdings are compared as a whole, so an unexpected extra
 * fails as surely as a missing item. Traces in events, preferences and daily missions are checked
 * beside them, and a kill followed by a restart shows what was really stored. The pack tests at
 * the end plant their own catalogue and check that a pack is granted whole or refused.
 */
#include "bridges/ads_controller.h"
#include "engine/data/text.h"
#include "restaurant/state/daily_missions_controller.h"
#include "shop/packs/pack_controller.h"
#include "tests/shop/shop_test.h"

namespace plume {
namespace {

constexpr const char* kEnergyPopup = "BuyEnergyController";

/// What a purchase can change.
struct Holdings {
    int gems = 0;
    int coins = 0;
    // Counted from ENERGY_MAX, so a player with a full bar has 0 here, and a row can state energy
    // simply as what is gained.
    int energy = 0;
    std::vector<std::string> queue;

    static Holdings Now() {
        Holdings now{Data().Gem(), Data().Gold(), Data().Energy() - DataController::ENERGY_MAX};
        for (const ItemPtr& item : Data().GetGameData().ListItemInQueue) now.queue.push_back(item->ID);
        return now;
    }
    // Compares the queue in order too, so goods that arrive twice or in another order are noticed.
    bool operator==(const Holdings&) const = default;
};

// GoogleTest finds this by its name and the argument's type, and uses it in failure messages in
// place of raw bytes.
void PrintTo(const Holdings& holdings, std::ostream* out) {
    *out << holdings.gems << " gems, " << holdings.coins << " coins, " << holdings.energy << " energy, queue "
         << testing::PrintToString(holdings.queue);
}

/// Something that can be bought or watched for.
struct Ware {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    /// A section of the shop, or the energy pop-up.
    std::string place;
    std::string card;
    // Also steers the tests: ClickWatchAd means that a video has to be watched, and OnBtnBuyClick
    // marks the one purchase that is not saved at once.
    std::string button;
    // The player arrives with just this, so what is left after the purchase is the goods alone.
    // ComeFor hands out only gems and coins; a price in energy or items would not be set up.
    Holdings price;
    Holdings goods;
    /// An analytics event, and a text that it must carry.
    std::string event;
    std::string reported;
    /// A preference, and what it must hold afterwards.
    std::string mark;
    int marked = 0;
    /// The section that a player who is one short ends up in.
    std::string leadsTo;
    // Zero means that no daily mission counts this purchase.
    int mission = 0;
    // When false, the ad network has nothing to play, and the card sells for gems what it would
    // otherwise give for a video.
    bool hasVideos = true;
};

// Claims are marked with the day of the year, so this must match the day on which the tests' clock
// starts.
constexpr int kToday = 69;
// These strings are initialised from top to bottom, so they must stay above kWares, whose rows
// copy and join them.
const std::string kSpent = "spend_virtual_currency";
const std::string kEarned = "earn_virtual_currency";
const std::string kPrefix = IAPPackHelper::kIdPrefix;

// clang-format off
const Ware kWares[] = {
    {"GemPack", "GemsShop", "gempack2", "RewardPurchase", {}, {.gems = 220}, kEarned, "gem_earn_iap", kPrefix + "gempack2", 1},
    {"CoinPack", "CoinShop", "coinpack1", "RewardPurchase", {}, {.coins = 1000}, kEarned, "coin_earn_iap", "pelanta.moss.bay.coinpack1", 1},
    {"Bundle", "GemsShop", "bundle1", "RewardPurchase", {}, {180, 1500, 200, {"212_9_1"}}, kEarned, "energy_earn_iap", kPrefix + "bundle1", 1},
    {"CoinsForGems", "CoinShop", "CashPack50", "OnBtnBuyClick", {.gems = 50}, {.coins = 1400}, "level_item_buy", "Coin", "", 0, "GemsShop"},
    {"GemVideo", "GemsShop", "Ad_Gem", "ClickWatchAd", {}, {.gems = 77}, kEarned, "gem_earn_dailyShop"},
    {"CoinVideo", "CoinShop", "Ad_Coin", "ClickWatchAd", {}, {.coins = 77}, kEarned, "gem_earn_dailyShop"},
    {"ChestVideo", "ItemsShop", "Ad_ShopBox", "ClickWatchAd", {}, {.queue = {"107_6_1"}}, "ads_show", R"("source":"Ad_ShopBox")"},
    {"Chest", "ItemsShop", "Box107_6_2", "OnClickPurchaseBtn", {.coins = 400}, {.queue = {"107_6_2"}}, kSpent, "coin_spend_box_buy", "box_shop_timestamp107_6_2", 1, "CoinShop"},
    {"FreeSupply", "ItemsShop", "ShopBox1Tut", "OnClickFreeBtn", {}, {.queue = {"201_7_1"}}, "ads_show", "Ad_EnergyChest", "Ad_EnergyChest", kToday},
    {"VideoSupply", "ItemsShop", "Ad_EnergyChest_1", "ClickWatchAd", {}, {.queue = {"201_7_1"}}, "ads_viewed", "Ad_EnergyChest_1", "Ad_EnergyChest_1", kToday},
    {"VideoSupplyForGems", "ItemsShop", "Ad_EnergyChest_1", "OnBtnGemClick", {.gems = 10}, {.queue = {"201_7_1"}}, "ads_viewed", "Ad_EnergyChest_1", "Ad_EnergyChest_1", kToday, "ItemsShop", 0, false},
    {"GemBox", "ItemsShop", "Get_Free", "OnClickCoinBtn", {.coins = 500}, {.queue = {"205_7_2"}}, kSpent, "coin_spend_dailyOffer", "Get_Free", kToday, "ItemsShop", mission::kTakeFreeOffer},
    {"SaleVideo", "ItemsShop", "SaleSlot0", "ClickWatchAd", {}, {.energy = 15}, "ads_viewed", "Ad_ShopItem", pref_key::SaleItemsLeft(0), 1},
    {"SaleItem", "ItemsShop", "SaleSlot4", "OnClickPurchaseBtn", {.gems = 6}, {.queue = {"3_1_5"}}, "buy_item_gem", "3_1_5", pref_key::SaleItemsLeft(4), 1, "GemsShop", mission::kBuyShopItem},
    {"NewSale", "ItemsShop", "RefreshSale", "OnClickRefreshItemList", {.gems = 20}, {}, kSpent, "gem_shop_refresh", "", 0, "GemsShop"},
    {"Booster", "ItemsShop", "Item214_9_1", "OnBtnGemClick", {.gems = 15}, {.queue = {"214_9_1"}}, "", "", "", 0, "GemsShop"},
    {"EnergyForGems", kEnergyPopup, kEnergyPopup, "OnBtngemClick", {.gems = 5}, {.energy = 100}, kSpent, "gem_spend_energy_buy", "", 0, "GemsShop", mission::kBuyEnergy},
    {"EnergyVideo", kEnergyPopup, kEnergyPopup, "ClickWatchAd", {}, {.energy = 20}, kEarned, "energy_earn_ads"},
    {"EnergyPack", kEnergyPopup, "energypack", "RewardPurchase", {}, {.gems = 30, .energy = 500}, kEarned, "energy_earn_iap", kPrefix + "energypack", 1},
};
// clang-format on

class PurchaseTest : public ShopTest, public testing::WithParamInterface<Ware> {
protected:
    /// Opens the place that sells the ware, and answers where its button is when it can be afforded.
    Vec2 ComeFor(const Ware& ware) {
        // With only these two rows to draw from, the one with a video goes to slot 0 and the one
        // priced in gems to slot 4, as the table expects. A limit of 2 leaves 1 after a single
        // purchase.
        PlantRemoteValue("Shop_Item_Config", R"([{"ID": "202_4_3", "Ads": 1, "Limit": 2},
            {"ID": "3_1_5", "Cost": [{"Key": "Gem", "Value": "6"}], "Limit": 2}])");
        Arrive(9, ware.price.gems, ware.price.coins);
        // Set before the place opens, so the card is already built for a network with or without
        // videos.
        AdNetwork().hasFill = ware.hasVideos;
        // The shop draws these rewards itself, so they are pinned to the 77 that the rows for gem
        // and coin videos expect.
        prefs::SetInt("Ad_Gemreward_value", 77);
        prefs::SetInt("Ad_Coinreward_value", 77);
        if (ware.place == kEnergyPopup) {
            Press("OnClickEnergyBtn");
        } else {
            Visit(ware.place);
        }
        return ButtonOn(ware.card, ware.button);
    }
};

TEST_P(PurchaseTest, ExactlyEnoughBuysItOnceAndForGood) {
    const Ware& ware = GetParam();
    const Vec2 button = ComeFor(ware);
    // The button's place is kept as a point, so the second tap lands on the same spot whatever the
    // first one did to the button. It must not buy again: the player has nothing left, and free
    // goods must not come twice.
    TapAt(button);
    if (ware.button == "ClickWatchAd") {
        WatchVideo(*this);
    } else {
        TapAt(button);
    }
    Wait(0.5);

    EXPECT_EQ(Holdings::Now(), ware.goods);
    if (!ware.event.empty()) {
        // Printing puts a backslash before each quote inside a string, so the text looked for
        // needs the same: "source" is searched as \"source\".
        EXPECT_NE(testing::PrintToString(Events(ware.event)).find(ReplaceAll(ware.reported, "\"", "\\\"")),
                  std::string::npos);
    }
    if (ware.mission != 0) {
        // One, not two, although the button was tapped twice.
        EXPECT_EQ(DailyMissions().GetDailyMissionsSave(ware.mission)->Value, "1");
    }

    // Coins for gems wait for the next save, which takes both or neither.
    const bool isSaved = ware.button != "OnBtnBuyClick";
    Kill();
    Play("Merge");
    // A purchase that was not saved is undone on both sides: the player of CoinsForGems has the 50
    // gems back and none of the 1400 coins.
    EXPECT_EQ(Holdings::Now(), isSaved ? ware.goods : ware.price);
    if (!ware.mark.empty()) {
        EXPECT_EQ(prefs::GetInt(ware.mark), ware.marked);
    }
}

// A suite of its own, because it runs with fewer wares than its parent.
class UnpaidTest : public PurchaseTest {};

TEST_P(UnpaidTest, OneTooFewOrAnAbandonedVideoBuysNothing) {
    const Ware& ware = GetParam();
    const Vec2 button = ComeFor(ware);
    // Taken away only after the place is open, so the card was drawn as affordable and the check
    // has to happen at the tap. For the chest at 400 coins the player now holds 399 and is led to
    // the coin section.
    if (ware.price.gems > 0) Data().AddGem(-1);
    if (ware.price.coins > 0) Data().AddGold(-1);
    const Holdings before = Holdings::Now();
    const int mark = prefs::GetInt(ware.mark);

    TapAt(button);
    if (ware.button == "ClickWatchAd") AbandonVideo(*this);
    Wait(1);
    EXPECT_EQ(Holdings::Now(), before);
    EXPECT_EQ(prefs::GetInt(ware.mark), mark);
    EXPECT_TRUE(Sees(ware.leadsTo.empty() ? ware.place : ware.leadsTo));
    EXPECT_TRUE(Events(kSpent).empty() && Events("ads_viewed").empty());
}

std::vector<Ware> WaresThatCostSomething() {
    std::vector<Ware> wares(std::begin(kWares), std::end(kWares));
    // Packs paid with real money and free gifts have an empty price and no video, so there is
    // nothing to fall short of. Videos stay in, since they can be abandoned.
    std::erase_if(wares, [](const Ware& ware) { return ware.price == Holdings{} && ware.button != "ClickWatchAd"; });
    return wares;
}

// Printing only the name lets PrintToStringParamName turn it into a valid test name.
void PrintTo(const Ware& ware, std::ostream* out) {
    *out << ware.name;
}

INSTANTIATE_TEST_SUITE_P(Shop, PurchaseTest, testing::ValuesIn(kWares), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Shop, UnpaidTest, testing::ValuesIn(WaresThatCostSomething()),
                         testing::PrintToStringParamName());

class PackTest : public ShopTest {
protected:
    // Sells through a bare controller without card or shop, so the result depends on the pack
    // alone.
    static bool Buy(const std::string& packId) {
        auto& seller = scenes::Active().AddChild("Seller").Add<PackController>();
        seller.packId = packId;
        return seller.RewardPurchase();
    }
};

TEST_F(PackTest, IsGrantedWholeOrNotAtAll) {
    // Five hundred coins come first in each pack, so one granted in part would betray itself by
    // its coins.
    const auto pack = [](const char* id, const char* key, const char* value) {
        return Pack{.PackID = id, .Price = 4.99f, .PackName = id, .Items = {{"Coin", "500"}, {key, value}}};
    };
    // Two packs share the id "slots", and the first one counts: the 9 gems of the second would
    // turn the expected 6 into 15.
    PlantRemoteValue("IAP_Config", ToJson(Packs{{pack("unknown", "77_1_1", "1"), pack("beyond", "206_4_5", "1"),
                                                 pack("wordy", "Gem", "many"), pack("slots", "211_4_1", "2"),
                                                 pack("slots", "Gem", "9"), pack("gems", "206_4_2", "2")}}));
    Arrive(9, 0);
    // The last id is not in the catalogue at all, and is refused and logged like the packs that
    // cannot be granted.
    for (const char* id : {"unknown", "beyond", "wordy", "absent"}) {
        EXPECT_FALSE(Buy(id));
        EXPECT_EQ(Logged(std::string("pack ") + id).size(), 1U);
        EXPECT_FALSE(IAPPackHelper::IsBought(id));
    }
    EXPECT_EQ(Holdings::Now(), Holdings{});
    EXPECT_FALSE(IAPPackHelper::HasSpentMoney());

    const int slots = Data().GetGameData().InventorySlot;
    EXPECT_TRUE(Buy("slots") && Buy("gems"));
    // Twice 500 coins, with the 6 gems coming from the pack "gems" alone.
    EXPECT_EQ(Holdings::Now(), (Holdings{.gems = 6, .coins = 1000}));
    EXPECT_EQ(Data().GetGameData().InventorySlot, slots + 2);
    EXPECT_FLOAT_EQ(prefs::GetFloat(pref_key::kTotalSpent), 9.98f);
    EXPECT_FALSE(IAPPackHelper::GetPackByName("gems"));
}

TEST_F(PackTest, TheShopShowsWhatTheRemoteCatalogueWouldGrant) {
    PlantRemoteValue("IAP_Config",
                     ToJson(Packs{{{.PackID = kPrefix + "gempack1", .Price = 1.5f, .Items = {{"Gem", "65"}}}}}));
    Arrive(9, 0);
    // Placed by hand to show that even an offer already in the scene goes when the remote
    // catalogue has no pack for it.
    Template("HourglassCanvas").Instantiate();
    Visit(kGemsShop);
    EXPECT_FALSE(Sees("HourglassCanvas") || Sees("gempack2") || Sees("bundle1"));
    EXPECT_EQ(TextOf("gempack1"), "65 $1.50");
    EXPECT_TRUE(Sees("RemoveAdsIcon") && Sees("RemoveAdsBannerController"));

    // An ordinary gem pack is enough to take the offers to remove ads off the screen.
    PressOn("gempack1", "RewardPurchase");
    Collect();
    EXPECT_EQ(TextOf("ShopGems"), "65");
    EXPECT_FALSE(Sees("RemoveAdsIcon") || Sees("RemoveAdsBannerController"));
}

}  // namespace
}  // namespace plume
