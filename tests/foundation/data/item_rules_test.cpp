/*
 * Sets an item's fields directly, calls its charging, picking and cooking methods and compares
 * what they leave behind. The rows they work on are built inline. Time enters through stamps set
 * relative to the timer's current value, and picks are steered by countdowns that the item keeps
 * as text.
 */
#include <gmock/gmock.h>

#include "foundation/time/global_timer.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using testing::ElementsAre;

struct ItemRules : StateTest {
    ItemRules() { Launch(); }
};

TEST_F(ItemRules, AProducerIsFilledOnceAndThenRechargesByWholeIntervals) {
    const ItemDataBase row{.NumberDropPerStack = 5, .MaxStack = 3, .StackRecharge = 100};
    const double now = Timer().GetUnixTimeStampNow();
    IngameItemData item;
    item.DropItemTimeStamp = now;
    item.SetCurrentItemCandrop(row);
    EXPECT_EQ(item.CurrentItemCandrop, 15);

    const auto rechargeFromEmpty = [&](double secondsAgo) {
        item.CurrentItemCandrop = 0;
        item.DropItemTimeStamp = now - secondsAgo;
        item.SetCurrentItemCandrop(row);
        return std::tuple(item.CurrentItemCandrop, item.Stack, now - item.DropItemTimeStamp);
    };
    // 250 seconds hold two whole intervals of 100, worth 5 drops each, and the stamp moves up so
    // that the odd 50 seconds keep counting.
    EXPECT_EQ(rechargeFromEmpty(250), std::tuple(10, 1, 50));
    EXPECT_EQ(rechargeFromEmpty(100'001), std::tuple(15, 1, 1));
    // A stamp in the future yields nothing and stays put, while Stack falls back to 0.
    EXPECT_EQ(rechargeFromEmpty(-500), std::tuple(0, 0, -500));

    item.SubTypeDropTimeStamp = now - 35;
    // 35 seconds hold three intervals: 3 × 2 is capped at 2 × 2 = 4, and 5 seconds carry over.
    item.SetCurrentSubTypeItemCandrop({.MaxStackSubType = 2, .DropPerStackSubType = 2, .SubTypeRecharge = 10});
    EXPECT_EQ(std::tuple(item.CurrentSubTypeItemCandrop, item.StackSubType, now - item.SubTypeDropTimeStamp),
              std::tuple(4, 3, 5));
}

TEST_F(ItemRules, TheLastPercentOfWeightDropsOnlyByItsCountdown) {
    const ItemDataBase row{.DropItem = {{"a", "99"}, {"b", "1"}}, .DropItemPoint = {{"a", "9"}, {"b", "499"}}};
    IngameItemData item;
    std::vector<int> rareAt;
    for (int tap = 1; tap <= 1000; ++tap) {
        if (item.GetItemCanDropID(row) == "b") rareAt.push_back(tap);
    }
    // A countdown of 499 reaches 0 after 499 taps, so tap 500 drops "b"; it starts over and is due
    // again at 1000. The weight of 1 wins no roll in between.
    EXPECT_THAT(rareAt, ElementsAre(500, 1000));
}

TEST_F(ItemRules, OfTwoDueCountdownsTheLaterDropsAndARollMayChooseNothing) {
    const std::vector<KeyValue> weights = {{"a", "0"}, {"b", "0"}};
    const std::vector<KeyValue> starts = {{"a", "5"}, {"b", "7"}};
    const ItemDataBase row{
        .SubTypeDrop = weights, .SubTypeDropPoint = starts, .DropItem = weights, .DropItemPoint = starts};
    IngameItemData item;
    item.DropItemPoint = item.SubTypeDropPoint = {{"a", "0"}, {"b", "0"}};

    EXPECT_EQ(item.GetItemCanDropID(row), "b");
    EXPECT_THAT(item.DropItemPoint, ElementsAre(KeyValue{"a", "4"}, KeyValue{"b", "7"}));
    EXPECT_EQ(item.GetItemCanDropID(row), "a");
    EXPECT_THAT(item.DropItemPoint, ElementsAre(KeyValue{"a", "3"}, KeyValue{"b", "6"}));

    EXPECT_EQ(item.GetItemSubTypeCanDropID(row), "b");
    // Unlike in the main list, the loser is not restarted but goes on to -1, which no longer
    // counts as due.
    EXPECT_THAT(item.SubTypeDropPoint, ElementsAre(KeyValue{"a", "-1"}, KeyValue{"b", "7"}));
    EXPECT_EQ(item.GetItemSubTypeCanDropID(row), "");
}

TEST_F(ItemRules, ACookingApplianceNeitherMergesNorTakesMore) {
    IngameItemData stove;
    stove.SetCurrentItemCookReady({.CookingTime = {{.Time = 30}, {.Time = 60}}}, "7_1_2");
    stove.SetCurrentItemCookReady({}, "7_1_2");
    EXPECT_EQ(stove.CookItemTimeStamp, 61);
    EXPECT_FALSE(stove.CanCooking());
    stove.strItemCookHolder = "7_1_2";
    EXPECT_FALSE(stove.CanMerge());
    EXPECT_TRUE(stove.CanMove());
}

}  // namespace
}  // namespace plume
