/*
 * Drives the collection book through the restaurant's user interface. Visit starts a game at a
 * given level with given chains reached, Open taps the book's button, and Book reaches the open
 * panel for its tab and scroll position. The tests claim rewards by tapping and then compare
 * coins, scroll offset, notifications and stored preferences.
 */
#include "engine/controls/scroll_view.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "restaurant/collection/collection_panel_controller.h"
#include "tests/support/game/restaurant_test.h"

namespace plume {
namespace {

class Collection : public RestaurantTest {
protected:
    /// `reached` maps chains to their highest level.
    void Visit(int level, const std::vector<KeyValue>& reached) {
        PlayRestaurant(level, [&](GameData& data) { data.CurrentUnlockItemLevel = reached; });
        Wait(1);
    }

    void Open() {
        Tap("OnClickOpenCollection");
        Wait(1.2);
    }

    static CollectionPanelController& Book() { return *Ref(FindByType<CollectionPanelController>()); }
};
using CollectionShots = Collection;

TEST_F(Collection, TheButtonsComeWithTheirLevels) {
    struct Case {
        int level;
        bool hasBook;
        bool hasMissions;
    };
    // Levels 4 to 7 cover both sides of the two thresholds, 5 for the book and 7 for the missions.
    for (const Case& c : {Case{4, false, false}, {5, true, false}, {6, true, false}, {7, true, true}}) {
        Visit(c.level, {});
        EXPECT_EQ(Sees("OnClickOpenCollection"), c.hasBook) << c.level;
        EXPECT_EQ(Sees("DailyMissionBtn"), c.hasMissions) << c.level;
        Quit();
    }
}

TEST_F(CollectionShots, AReachedItemPaysOnceAndTheBookMovesOnToTheNext) {
    Visit(7, {{"3", "2"}, {"2", "3"}, {"9", "1"}});
    Shoot("restaurant_buttons");
    // Marks 3_1_1 as claimed, with the same value the final check expects for 3_1_2. Of the three
    // cells tapped below, only 3_1_2 may then add to the coins.
    prefs::SetInt("collect_collection_3_1_1", 2);
    EXPECT_TRUE(Sees("CollectionNotification"));
    Open();
    EXPECT_TRUE(SeesText("Fruit (2/9)"));
    Shoot("collection");

    const int coins = Data().Gold();
    for (const char* cell : {"BNT_ClaimReward#1", "BNT_ClaimReward#3", "BNT_ClaimReward#2"}) Tap(cell);
    const int paid = coins + Data().GetCollectionReward("3_1_2")->Value;
    EXPECT_EQ(TextOf("BookCoins"), std::to_string(paid));
    Wait(1.2);
    EXPECT_FLOAT_EQ(Book().scroll->Offset(), 567 + 95);

    // Starting again shows that the payment and the claim were both saved.
    Kill();
    Play("Decoration");
    EXPECT_EQ(Data().Gold(), paid);
    EXPECT_EQ(prefs::GetInt("collect_collection_3_1_2"), 2);
}

TEST_F(CollectionShots, ATabWithNothingToClaimLeavesTheRowsWhereTheyWere) {
    constexpr float kRowOfTen = 567 + 95;
    Visit(7, {{"4", "1"}});  // the second row of the third tab
    Open();
    ASSERT_EQ(Book().idTypeTab, 2);
    // An offset away from the top tells the two cases apart: the second tab must keep it, while
    // the third, where a reward waits, starts from the top and scrolls to its row.
    Book().scroll->ScrollTo(500, false);
    Tap("BTN_TabOnClick#2");
    Frames();
    EXPECT_FLOAT_EQ(Book().scroll->Offset(), 500);
    Shoot("collection_tab_kept");

    Tap("BTN_TabOnClick#3");
    Frames();
    EXPECT_LT(Book().scroll->Offset(), 100) << "from the top";
    Wait(1.2);
    EXPECT_FLOAT_EQ(Book().scroll->Offset(), kRowOfTen);
}

TEST_F(Collection, ItOpensWhereARewardWaitsAndSkipsUnknownItems) {
    // Chain 3 is not reached and 777 is unknown, so the book must open on the second tab, index 1.
    // The entries 777_1_1 and "rubbish" account for the two log lines, and chain 2 keeps two
    // items, one of them reached: (1/2).
    PlantRemoteValue("CollectionItemData", R"([{"ItemChain": [{"Key": "3", "Value": "3_1_1,3_1_2"}]},
        {"ItemChain": [{"Key": "777", "Value": "777_1_1"}, {"Key": "2", "Value": "2_1_1,rubbish,2_1_2"}]}])");
    Visit(5, {{"2", "1"}});
    Data().AddUnlimitedEnergy(63);
    Open();
    EXPECT_EQ(Book().idTypeTab, 1);
    EXPECT_TRUE(SeesText("(1/2)"));
    EXPECT_EQ(Logged("unknown item").size(), 2U);
    Wait(10);
    // 63 minutes less some eleven seconds of waiting: the clock runs on while the book is open and
    // does not turn sixty minutes into an hour.
    EXPECT_TRUE(TextOf("BookEnergy").starts_with("62:"));

    Tap("BNT_ClaimReward");
    EXPECT_FALSE(Sees("TabNotification"));
    Tap("BTN_TabOnClick#4");
    EXPECT_FALSE(Sees("CollectionTabController"));
    Tap("OnClickClose");
    EXPECT_FALSE(Sees("CollectionPanelController") || Sees("CollectionNotification") || Data().showPopup);

    Open();
    // With nothing left to claim, the first tab is shown.
    EXPECT_EQ(Book().idTypeTab, 0);
}

}  // namespace
}  // namespace plume
