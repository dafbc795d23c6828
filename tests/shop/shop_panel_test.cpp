/*
 * Opens the shop over the board and in the restaurant, buys from its cards and moves the clock
 * across noon and midnight to see what renews itself. The second fixture skips the screen and asks
 * for the sale list directly. Both rest on the same stored state: claims marked with the day, the
 * number left in each sale slot, video rewards and counts. To tell whether something was drawn
 * anew, the tests plant a value that only a new draw would replace.
 */
#include <algorithm>
#include <set>

#include "board/screen/game_play_controller.h"
#include "bridges/ads_controller.h"
#include "engine/data/lists.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/supplies/item_freebies_controller.h"
#include "shop/supplies/sale_list.h"
#include "tests/shop/shop_test.h"
#include "widgets/indicators.h"

namespace plume {
namespace {

constexpr double kHour = 3600;

using ShopPanelTest = ShopTest;

TEST_F(ShopPanelTest, OpensFromTheBoardWhoseClocksRunOnBehindIt) {
    // Each clock is set so that 90 seconds in the shop make a difference: the dish needs 30, the
    // bubble bursts, and 70 minutes of free energy shrink to 68 and a half.
    PlayBoard(9, {{"4_3", "8_8_4"}, {"4_4", "3_1_4", ITEM_STATUS::DOUBLE_BUBBLE}}, [](GameData&) {
        ItemAt("4_3")->strItemCookHolder = "7_1_2";
        ItemAt("4_3")->CookItemTimeStamp = Time().LocalNow();
        ItemAt("4_3")->CookItemTimeMax = Time().LocalNow() + 30;
        ItemAt("4_4")->BubbleTimeStamp = Time().LocalNow();
        Data().AddUnlimitedEnergy(70);
        prefs::SetFloat("relax_open_timestamp", static_cast<float>(Time().LocalNow()));
    });
    Press("OpenShop");
    EXPECT_TRUE(Sees("ItemsShop") && Data().showPopup);
    EXPECT_FALSE(Sees("4_3"));
    EXPECT_FALSE(Contains(Events("ads_show"), R"({"source":"Ad_Gem"})")) << "its tab was never shown";
    Wait(90);
    EXPECT_EQ(TextOf("ShopEnergy").substr(0, 3), "68:");

    Press("OnClickClose");
    Wait(2);
    EXPECT_FALSE(Sees("ShopPanelController") || Data().showPopup);
    // The burst bubble leaves one coin in its cell.
    EXPECT_EQ(IdAt("4_4"), item_id::kOneCoin);
    Tap("4_3");
    Wait(0.5);
    EXPECT_TRUE(SeesText("is ready"));
}

TEST_F(ShopPanelTest, OpensInTwoStepsAFrameApart) {
    Arrive(9, 0);
    Ref shop = ShopPanelController::Spawn(kItemsShop);
    // Cleared by hand so that the next frame can be seen setting it.
    shop->actionAfterClose = false;
    Frames(1);
    EXPECT_TRUE(shop->actionAfterClose) << "set again as the shop starts";
    EXPECT_FALSE(shop->shopElements[ShopPanelController::kItems]->IsActive());
    Frames(1);
    EXPECT_TRUE(shop->shopElements[ShopPanelController::kItems]->IsActive());
    shop->OnClickClose();
    Wait(1);

    Ref early = ShopPanelController::Spawn(kItemsShop);
    Frames(1);
    early->OnClickClose();
    Wait(1);
    EXPECT_EQ(GamePlayController::Instance().node().alpha, 1) << "closed before its second step, it hides no board";
}

TEST_F(ShopPanelTest, InTheRestaurantTheBannerMakesWayForIt) {
    PlantSave([](GameData& data) { ReachLevel(data, 9); });
    Play("Decoration");
    Wait(3);
    ASSERT_TRUE(Sees("ItemsShop")) << "it opens by itself while today's free box waits";
    EXPECT_FALSE(Ads().IsBannerShowwed());
    // Claiming the box removes the reason for the shop to open by itself, so after closing it
    // stays closed and the banner returns.
    PressOn("Ad_EnergyChest_1", "ClickWatchAd");
    WatchVideo(*this);
    Wait(1);
    Collect();
    Press("OnClickClose");
    EXPECT_TRUE(Ads().IsBannerShowwed());
    Press("RemoveAdsIcon");
    EXPECT_TRUE(Sees("RemoveAdsPanel"));
}

TEST_F(ShopPanelTest, TheEnergyChestsFollowTheLevelAndTodaysClaims) {
    const std::string first = "Ad_EnergyChest";
    const std::string second = "Ad_EnergyChest_2_22";
    struct Case {
        int level;
        std::vector<std::string> claimed;
        std::string group;
        std::string chest;
    };
    Arrive(13, 0);
    // The group changes between levels 13 and 14, and again between 31 and 32. Within a group the
    // first chest not yet claimed today is shown. With both claimed, level 31 keeps showing the
    // second, while level 32 has a third to move on to.
    for (const auto& [level, claimed, group, chest] : std::vector<Case>{
             {13, {first}, "DailySupplies0", "ShopBox1Tut"},
             {14, {}, "DailySupplies1", first},
             {31, {first, second}, "DailySupplies1", second},
             {32, {second}, "DailySupplies2", first},
             {32, {first}, "DailySupplies2", second},
             {32, {first, second}, "DailySupplies2", "Ad_EnergyChest_2_23"},
         }) {
        Data().GetGameData().Level = level;
        // Claims outlive the closing of the shop, so those of the previous case have to be wiped
        // first.
        for (const std::string& key : {first, second}) prefs::DeleteKey(key);
        for (const std::string& key : claimed) prefs::SetInt(key, DateTime::Now().DayOfYear());
        Visit(kItemsShop);
        ASSERT_TRUE(Sees(group) && Sees(chest)) << level << " " << chest;
        // Whichever chest is shown, the group keeps three cards in view.
        EXPECT_EQ(std::ranges::count_if(Find(group)->Children(), &Node::IsActive), 3);
        Press("OnClickClose");
    }
}

TEST_F(ShopPanelTest, DailySuppliesComeBackAfterMidnightButBoxPricesStay) {
    Arrive(15, 0, 2000);
    Visit(kItemsShop);
    PressOn("Get_Free", "OnClickCoinBtn");
    Collect();
    EXPECT_FALSE(Sees("PigNotification") || Sees("OnClickCoinBtn"));
    PressOn("Ad_EnergyChest", "ClickWatchAd");
    WatchVideo(*this);
    Wait(1);
    Collect();
    EXPECT_NE(Shown(Card("Ad_EnergyChest_2_22"), "ClickWatchAd"), nullptr);
    for (int i = 0; i < 2; ++i) {
        PressOn("Box107_6_1", "OnClickPurchaseBtn");
        Collect();
    }
    // The box costs 150 and then 165, rising by 15 with each purchase.
    EXPECT_EQ(Data().Gold(), 2000 - 500 - 150 - 165);

    // The hours add up: 14 later it is still the same day, and one more crosses midnight. The game
    // is started afresh both times, so the claim is read from storage.
    for (const auto& [hours, isNewDay] : {std::pair(14, false), std::pair(1, true)}) {
        Away(hours * kHour);
        Quit();
        Play("Merge");
        Visit(kItemsShop);
        EXPECT_EQ(CanTap("OnClickCoinBtn"), isNewDay);
        EXPECT_EQ(Sees("PigNotification"), isNewDay);
    }
    Card("Box107_6_1");
    // Two purchases have raised the price from 150 to 180, and the new day does not lower it.
    EXPECT_EQ(TextOf("Box107_6_1"), "Wooden Chest 180");
}

TEST_F(ShopPanelTest, AVideoPaysAfterTheShopIsGoneAndItsCellRestsUntilMidnight) {
    Arrive(9, 0);
    // Stops two minutes short of midnight, so the countdown shows one minute and some seconds.
    Away(15 * kHour - 120);
    Visit(kGemsShop);
    // The shop draws the reward itself, so it is read here rather than assumed.
    const int offered = prefs::GetInt("Ad_Gemreward_value");
    EXPECT_EQ(TextOf("Ad_Gem"), fmt::format("Free gems +{} Watch 5 Left {}", offered, TextOf("DailyCountdown2")));
    EXPECT_EQ(TextOf("DailyCountdown2"), FindByType<ShopPanelController>()->txtDailyCountdown->GetText());
    EXPECT_EQ(TextOf("DailyCountdown2").substr(0, 6), "00:01:") << "until midnight";
    Tap("ClickWatchAd");
    WatchVideo(*this);
    // Removed between the end of the video and its payment, which therefore must not depend on the
    // panel.
    Find("ShopPanelController")->Destroy();
    Wait(0.1);
    EXPECT_EQ(std::pair(Data().Gem(), Ads().GetAdsDataByName("Ad_Gem").adsCount), std::pair(0, 0))
        << "a video pays a moment after it was earned";
    Wait(0.1);
    EXPECT_EQ(std::pair(Data().Gem(), Ads().GetAdsDataByName("Ad_Gem").adsCount), std::pair(offered, 1));
    Wait(1);
    Collect();

    Visit(kGemsShop);
    // The cell shows one second less than the ads controller reports.
    EXPECT_EQ(TextOf("VideoCooldown"), ui::ClockText(Ads().GetAdsCooldownSecond("Ad_Gem") - 1));
    EXPECT_EQ(TextOf("VideoCooldown").substr(0, 6), "00:09:");
    // A value far above what the shop draws, so finding less than 6 later proves a new draw.
    prefs::SetInt("Ad_Gemreward_value", 77);
    // This crosses midnight while the ten-minute cooldown still has most of its time to run, so it
    // is the new day that frees the cell and restores its five videos.
    Wait(120);
    EXPECT_TRUE(CanTap("ClickWatchAd") && SeesText("5 Left"));
    EXPECT_LT(prefs::GetInt("Ad_Gemreward_value"), 6);
}

TEST_F(ShopPanelTest, ASoldOutSlotIsFilledAgainByAVideo) {
    Arrive(9, 500);
    Visit(kItemsShop);
    while (prefs::GetInt(pref_key::SaleItemsLeft(1)) > 0) {
        PressOn("SaleSlot1", "OnClickPurchaseBtn");
        Collect();
    }
    const int gems = Data().Gem();
    // Tapping the empty slot must cost nothing, which the comparison of gems below covers along
    // with the refill.
    PressOn("SaleSlot1", "OnClickPurchaseBtn");
    PressOn("RefreshSale", "ClickWatchAd");
    WatchVideo(*this);
    Wait(1);
    EXPECT_EQ(Data().Gem(), gems);
    EXPECT_GT(prefs::GetInt(pref_key::SaleItemsLeft(1)), 0);
    EXPECT_NE(Shown(Card("RefreshSale"), "VideoCooldown"), nullptr);
}

TEST_F(ShopPanelTest, AnOpenSaleListIsDrawnAgainAtNoonOnlyByItsCountdown) {
    Arrive(9, 0);
    Visit(kItemsShop);
    Ref sale = FindByType<ItemFreebiesController>();
    for (const bool counts : {false, true}) {
        // Zero serves as a mark, since only a new draw lifts it. The first pass ends just after
        // noon without one, and the second starts from there with the countdown running.
        prefs::SetInt(pref_key::SaleItemsLeft(1), 0);
        if (counts) sale->StartRoutine(sale->ClockTimeCountdown());
        Wait(1.5);
        const std::string clock = sale->clockTimeCountdownText->GetText();
        EXPECT_EQ(clock.starts_with("11:59:"), counts)
            << "toward midnight, since the first turn ends at noon: " << clock;
        EXPECT_EQ(clock == "12:00 · 00:00", !counts) << "the hours of the draws, while nothing counts";
        Away(NextSaleListStamp() - Time().LocalNow());
        Wait(2);
        EXPECT_EQ(prefs::GetInt(pref_key::SaleItemsLeft(1)) > 0, counts);
    }
}

class SaleListTest : public StateTest {
protected:
    SaleListTest() {
        PlantSave([](GameData& data) { ReachLevel(data, 15); });
        Launch();
    }

    /// Whether the list is drawn again when it is next asked for.
    static bool IsDrawnAgain() {
        // Emptying the slot makes a draw visible: a list that still holds leaves it at 0. The
        // probe changes the stored state, so each call begins with its own mark.
        prefs::SetInt(pref_key::SaleItemsLeft(3), 0);
        CurrentSaleList();
        return prefs::GetInt(pref_key::SaleItemsLeft(3)) > 0;
    }
};

TEST_F(SaleListTest, HoldsUntilNoonAndThenUntilMidnight) {
    // Ten seconds before the turn ends. The restart uses up five and the next step six, which
    // lands one second past it.
    Away(NextSaleListStamp() - Time().LocalNow() - 10);
    EXPECT_TRUE(IsDrawnAgain());
    Restart(5);
    EXPECT_FALSE(IsDrawnAgain());
    Away(6);
    EXPECT_TRUE(IsDrawnAgain());
    // 11.9 hours stay inside the half-day turn, and 0.2 more pass its end.
    Restart(11.9 * kHour);
    EXPECT_FALSE(IsDrawnAgain());
    Away(0.2 * kHour);
    EXPECT_TRUE(IsDrawnAgain());

    prefs::SetInt("reset_freebies", 10);
    EXPECT_TRUE(IsDrawnAgain());
    // A stored item that the game does not know spoils the whole list. The draw replaces it, so
    // the following call finds nothing wrong.
    prefs::SetString(pref_key::SaleItem(5), "77_1_1");
    EXPECT_TRUE(IsDrawnAgain());
    EXPECT_FALSE(IsDrawnAgain());
}

TEST_F(SaleListTest, FavoursWhatTheOrdersNeedAndSpreadsTheRest) {
    // An item also counts as wanted when an order asks for what it merges into.
    const auto isWanted = [](const std::string& id) {
        return Data().TaskConditionContainItem(id) ||
               Data().TaskConditionContainItem(Data().GetItemDataBase(id)->MergeID);
    };
    // Draws are random, so the rules are checked on thirty of them.
    for (int draw = 0; draw < 30; ++draw) {
        DiscardSaleList();
        const SaleList list = CurrentSaleList();
        EXPECT_EQ(list[0]->Ads, 1);
        EXPECT_TRUE(isWanted(list[1]->ID) && isWanted(list[2]->ID) && list[1]->ID != list[2]->ID);
        std::set<int> types;
        for (size_t slot = 0; slot < list.size(); ++slot) {
            EXPECT_LE(list[slot]->LevelThreshold, 15);
            // Inserting fails for a type already seen. The first three slots may repeat one, but
            // from slot 3 on each must bring a new type.
            EXPECT_TRUE(types.insert(list[slot]->Type_ID).second || slot < 3);
        }
    }
}

TEST_F(SaleListTest, AThinTableFillsWhatItCan) {
    // Gives one character for each slot, x when filled and - when empty. The old list is discarded
    // so that the next request draws from the planted rows.
    const auto filled = [](std::vector<ShopItemConfig> rows) {
        Data().itemsConfig = std::move(rows);
        DiscardSaleList();
        std::string slots;
        for (const auto& row : CurrentSaleList()) slots += row ? 'x' : '-';
        return slots;
    };
    EXPECT_EQ(filled({}), "------");
    // A price that is not a number leaves the row fit only for the video slot.
    EXPECT_EQ(filled({{.ID = "3_1_5", .Cost = {{"Gem", "lots"}}, .Ads = 1}}), "x-----");
    // Only one row names a known item. Slots 1 and 2 must differ, so the third place stays empty
    // while the later ones repeat the item.
    EXPECT_EQ(filled({{.ID = "3_1_5", .Cost = {{"Gem", "6"}}}, {.ID = "77_1_1", .Cost = {{"Gem", "6"}}}}), "xx-xxx");
}

}  // namespace
}  // namespace plume
