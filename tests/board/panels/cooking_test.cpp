/*
 * Checks a stove from loading to collecting: what a skip, a cancel or a video costs and which
 * stove it acts on. A test starts either with LoadStove, which drags the ingredient in but places
 * no order, or with PutBusyStove, which writes a dish already cooking into the data. The cooking
 * panel is shared and follows the selection, while the times stay with each stove's item.
 */
#include "board/cooking/ui_item_cook_controller.h"
#include "tests/board/panels/panel_test.h"

namespace plume {
namespace {

class Cooking : public PanelTest {
protected:
    static constexpr const char* kEgg = "7_1_3";
    static constexpr const char* kDish = "9_1_3";

    static void PutBusyStove(GameData& data, Point cell, double secondsLeft) {
        IngameItemData& stove = PutItem(data, "8_8_4", cell);
        stove.strItemCookHolder = kEgg;
        // Set while the dish still has time to run, so this flag does not mean that the dish is
        // done.
        stove.IsCookItemReady = true;
        stove.CookItemTimeStamp = Now();
        stove.CookItemTimeMax = Now() + secondsLeft;
    }
    static void LeaveSeconds(Point cell, double seconds) {
        // Counted from the stove's own stamp and not from Now(), so the time left is exact however
        // long the test has run.
        At(cell)->CookItemTimeMax = At(cell)->CookItemTimeStamp + seconds;
    }
    static double SecondsLeft(Point cell) { return At(cell)->CookItemTimeMax - At(cell)->CookItemTimeStamp; }

    void LoadStove() {
        OpenBoard([](GameData& data) {
            PutItem(data, "8_8_4", kHere);
            PutItem(data, kEgg, kThere);
        });
        Drag({kThere.CellName(), kHere.CellName()});
        Wait(0.5);
    }
};

TEST_F(Cooking, ADishCooksWhateverIsSelectedAndIsCollectedForNothing) {
    LoadStove();
    Tap("BTN_Order");
    Wait(0.3);
    Tap("BTN_Skip");
    EXPECT_EQ(Data().CountItem(kDish), 0) << "the skip is locked for a second, against a double tap";

    Select({8, 6});
    EXPECT_FALSE(Sees("CookingTime"));
    Wait(45);
    Select(kHere);
    EXPECT_TRUE(SeesText("is ready"));
    Select(kHere);
    EXPECT_EQ(Data().CountItem(kDish), 1);
    EXPECT_EQ(Data().Gem(), 50);
    EXPECT_TRUE(At(kHere)->CanCooking());
}

TEST_F(Cooking, TheSkipCostsWhatIsLeftOfTheDishAtHand) {
    // Seconds left and gems: one gem for each 50 seconds begun, so 51 costs 2 and 50 costs 1, but
    // the last ten seconds are free.
    const std::vector<std::pair<int, int>> prices = {{600, 12}, {51, 2}, {50, 1}, {11, 1}, {10, 0}, {9, 0}};
    OpenBoard([&](GameData& data) {
        for (int i = 0; i < std::ssize(prices); ++i) PutBusyStove(data, {2, i}, 900);
    });
    for (int i = 0; i < std::ssize(prices); ++i) {
        Select({2, i});
        Data().SetGem(prices[i].second);
        // Changed after the selection on purpose. A price kept from then, 900 / 50 = 18 gems,
        // could not be paid with the 12 at hand.
        LeaveSeconds({2, i}, prices[i].first);
        UIItemCookController::Instance().BTN_Skip();
        EXPECT_EQ(Data().Gem(), 0) << prices[i].first;
        EXPECT_EQ(Data().CountItem(kDish), i + 1) << prices[i].first;
    }
}

TEST_F(Cooking, WithoutGemsNothingIsSkippedOrCancelled) {
    OpenBoard([](GameData& data) {
        PutBusyStove(data, kHere, 600);
        SetAmount(data, Collectible::kGem, 0);
    });
    Select(kHere);
    UIItemCookController::Instance().BTN_Skip();
    UIItemCookController::Instance().RevertToOldItem();
    EXPECT_EQ(Data().Gem(), 0);
    EXPECT_EQ(At(kHere)->strItemCookHolder, kEgg);
}

TEST_F(Cooking, TheIngredientComesBackBeforeTheOrderForNothing) {
    LoadStove();
    Press("BTN_ReturnItemCook");
    EXPECT_EQ(Data().CountItem(kEgg), 1);
    EXPECT_EQ(Data().Gem(), 50);
    EXPECT_TRUE(Sees("txtInfoName"));
}

TEST_F(Cooking, OnAFullBoardASkipIsRefusedAndACancelQueuesTheIngredient) {
    OpenBoard([](GameData& data) {
        PutBusyStove(data, kHere, 600);
        FillBoard(data);
    });
    Select(kHere);
    // The finished dish would need a free cell, so the skip is refused before any gem is taken.
    Press("BTN_Skip");
    EXPECT_EQ(Data().Gem(), 50);

    Press("BTN_RevertToOldItem");
    // Confirms the cancel, which costs one gem; BtnCancel would let the dish cook on.
    Press("BtnUndo");
    EXPECT_EQ(Data().Gem(), 49);
    ASSERT_EQ(Data().CountItemInQueue(), 1);
    EXPECT_EQ(Save().ListItemInQueue[0]->ID, kEgg);
    EXPECT_TRUE(At(kHere)->CanCooking());
}

TEST_F(Cooking, AVideoCutsFiveMinutesOrFinishesTheDishItWasStartedFor) {
    OpenBoard([](GameData& data) {
        PutBusyStove(data, kHere, 500);
        PutBusyStove(data, kThere, 900);
    });
    Select(kHere);
    Tap("BTN_DeductionTimeCookWithAds");
    WatchVideo(*this);
    Wait(2);
    // 500 - 300 leaves 200, less the seconds spent here, hence 180 to 200.
    EXPECT_NEAR(SecondsLeft(kHere), 190, 10);

    Tap("BTN_DeductionTimeCookWithAds");
    // The panel moves to the other stove during the video, but the reward belongs to the first. A
    // cut of 300 on the wrong one would leave about 600.
    UIItemCookController::Instance().ShowStateOf(At(kThere));
    WatchVideo(*this);
    EXPECT_EQ(Data().CountItem(kDish), 1);
    EXPECT_TRUE(At(kHere)->CanCooking());
    EXPECT_GT(SecondsLeft(kThere), 800);
}

using CookingShots = Cooking;

TEST_F(CookingShots, EveryState) {
    LoadStove();
    Shoot("cooking_order");
    Press("BTN_Order");
    // These 15 seconds and the 30 below add up to the 45 that the dish is given above.
    Wait(15);
    Shoot("cooking_time");
    Press("BTN_RevertToOldItem");
    Shoot("cooking_cancel");
    Press("BtnCancel");
    Wait(30);
    Shoot("cooking_ready");
}

}  // namespace
}  // namespace plume
