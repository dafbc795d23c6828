/*
 * Plays the strip of order cards on the merge board through taps, drags and waits, and checks what
 * serving an order does to the board, the gold, the missions and the save. A test plants items
 * with Open, or with OpenWithDailyTask, which goes through Open, then acts and reads the outcome
 * back from the cards and from Data(). Where a test calls Kill and then Play, what it reads next
 * has come through the save. OrdersShots is the same fixture under a second suite name.
 */
#include <gmock/gmock.h>

#include "bridges/ads_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/resource_helper.h"
#include "foundation/time/global_timer.h"
#include "foundation/ui/items/display_item.h"
#include "restaurant/daily_tasks/dailytask_ui_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "restaurant/state/daily_missions_controller.h"
#include "restaurant/state/daily_tasks_manager.h"
#include "tests/support/game/ads.h"
#include "tests/support/game/board_test.h"

namespace plume {
namespace {

using Ids = std::vector<std::string>;

/// Asks for a "2_1_3" and then a "2_1_2", in two hours; the second set of the fridge's tasks.
constexpr const char* kDailyTask = "501_2_2";
constexpr int kDailyLevel = 7;

class OrdersTest : public BoardTest {
protected:
    // `items` is taken by value because one more is added here, so a test must leave cell 8_6
    // free. Daily clocks have already run for 0.6 s when a test gets control.
    void Open(int level, std::vector<Planted> items, const std::function<void(GameData&)>& edit = {}) {
        items.push_back({"8_6", "1_2_4"});  // a save with a bare board counts as damaged
        PlayBoard(level, items, edit);
        Wait(0.6);
    }
    void OpenWithDailyTask(const std::vector<Planted>& items, double secondsLeft) {
        Open(kDailyLevel, items, [secondsLeft](GameData& data) {
            // The save holds the moment the task began, so it is set back by the part of the limit
            // already used. With two hours, 7200 s, and 600 s left, that is 6600 s ago.
            const int limit = DailyTasks().GetDailyGameTaskData(kDailyTask)->TimeLimit;
            data.ListCurrentDailyTasks = {
                {kDailyTask, NumberText(Timer().GetUnixTimeStampNow() - limit + secondsLeft)}};
        });
    }

    static NewTaskUIController& Strip() { return *Ref(FindByType<NewTaskUIController>()); }
    // The lookup gives null for an id without a card, so use this for a card that must be up. A
    // check of absence compares the lookup's own result.
    static NewTaskUIItemController& Card(const std::string& id) { return *Ref(Strip().GetNewTaskUIItemController(id)); }
    /// The cards' ids as they stand on the screen.
    static Ids Shown() {
        Ids ids;
        for (const auto* card : Strip().TaskContainer->GetAllInChildren<NewTaskUIItemController>()) {
            ids.push_back(card->gameTask.TaskID);
        }
        return ids;
    }
    static std::string Mood(const std::string& id) {
        return std::string(Card(id).SkeletonGraphicCustomer->CurrentAnimation());
    }
    // Reads the mission's counter and not the done tasks, so an order credited twice would show up
    // as 2.
    static int Served() { return DailyMissions().GetDailyMissionsSave(mission::kServeOrder)->GetValueToInt(); }
    static const DailyGameTask& CurrentDailyTask() {
        return *DailyTasks().GetDailyGameTaskData(Data().GetGameData().ListCurrentDailyTasks.at(0).Key);
    }
    static void FinishAllOrders(GameData& data) {
        data.DoneTasks.insert(data.DoneTasks.end(), data.CurrentTasks.begin(), data.CurrentTasks.end());
        data.CurrentTasks.clear();
    }
};

TEST_F(OrdersTest, AnOrderIsMergedServedPaidAndSavedAndThenTheRestaurantCalls) {
    Open(1, {{"4_2", "3_1_2"}, {"4_3", "3_1_2"}});
    EXPECT_FALSE(Sees("OnBtnFinishClick"));
    EXPECT_EQ(Card("0_1_1").SkeletonGraphicCustomer->RigName(), Resources().SDACustomer.at(2));
    const int bonus = Data().GetItemDataBase("3_1_3")->RewardPrice;
    EXPECT_EQ(TextOf("Amount"), "+" + std::to_string(bonus));
    // The label names the bonus alone, but the gold is to grow by GoldItem[1] on top of it.
    const int coinsAfter = Data().Gold() + bonus + ResourceHelper::GoldItem[1];

    Drag({"4_2", "4_3"});
    Settle();
    EXPECT_EQ(Mood("0_1_1"), "happy");
    Tap("OnBtnFinishClick");
    // A second press right after the first, made on the card itself so that it arrives whatever
    // the button shows by now. The order must still count once.
    Card("0_1_1").OnBtnFinishClick();
    EXPECT_EQ(Served(), 1) << "counted as it is pressed";
    EXPECT_EQ(Events("task_end").size(), 1u);
    EXPECT_THAT(Events("UserGuideByStep"), testing::Contains(R"({"source_user_guide":"5_order_level1"})"));
    EXPECT_EQ(IdAt("4_3"), "3_1_3") << "taken a moment later";
    Wait(1.5);
    EXPECT_EQ(IdAt("4_3"), "");
    EXPECT_EQ(Served(), 1);
    EXPECT_EQ(Events("task_end").size(), 1u);
    EXPECT_EQ(Shown(), Ids{});
    EXPECT_TRUE(CanTap("OnClickDecorTask"));

    Kill();
    Play("Merge");
    Wait(1);
    EXPECT_EQ(Data().Gold(), coinsAfter);
    EXPECT_EQ(IdAt("4_3"), "");
    Tap("OnBtnFinishAllTaskCick");
    WaitForScene();
    EXPECT_EQ(scenes::ActiveName(), "Decoration");
}

TEST_F(OrdersTest, CardsSortByWhatIsMetAndSoundOnlyTheFirstTimeTheyBecomeServable) {
    Open(3, {{"0_0", "3_1_2"}, {"1_0", "2_1_4"}, {"2_0", "3_1_4", ITEM_STATUS::COBWEBBED}});
    EXPECT_EQ(Shown(), (Ids{"0_3_3", "0_3_4", "0_3_2", "0_3_1"}));
    EXPECT_EQ(Heard("sfx_task_can_done"), 0);

    SpawnAt("4_4", "2_1_3");
    Settle();
    EXPECT_EQ(Shown(), (Ids{"0_3_3", "0_3_1", "0_3_4", "0_3_2"}));
    // In the inventory the item no longer counts for the order, so the card falls back to idle.
    // When a 2_1_3 returns, the card is servable again but the sound count stays at 1.
    Drag({"4_4", "BtnInventory"});
    Settle();
    EXPECT_EQ(Mood("0_3_1"), "idle");
    SpawnAt("4_4", "2_1_3");
    Settle();
    EXPECT_TRUE(Card("0_3_1").isFinish);
    EXPECT_EQ(Heard("sfx_task_can_done"), 1);
}

TEST_F(OrdersTest, EntriesOfOneItemAddUpAndTwoCardsCannotServeTheSameItem) {
    PlantRemoteOrders(R"([
        {"TaskID": "0_3_1", "CompleteCondition": [{"Key": "3_1_3", "Value": "1"}]},
        {"TaskID": "0_3_2", "CompleteCondition": [{"Key": "3_1_3", "Value": "1"}]},
        {"TaskID": "0_3_3", "CompleteCondition": [{"Key": "3_1_3", "Value": "1"}, {"Key": "3_1_3", "Value": "1"}]}])");
    // One 3_1_3 for three orders. 0_3_3 wants two in separate entries, so the item fills the
    // first, 1/1, and leaves 0/1 for the second; entries checked on their own would both read 1/1.
    Open(3, {{"4_4", "3_1_3"}});
    EXPECT_EQ(Card("0_3_3").TaskRequireItems[0]->txtSubObject->GetText(), "1/1");
    EXPECT_EQ(Card("0_3_3").TaskRequireItems[1]->txtSubObject->GetText(), "0/1");
    EXPECT_EQ(Card("0_3_3").Score, 1);

    // Pressed with no frame between, while the one item still lies on the board. The first press
    // has to claim it, or 0_3_2 would be paid for nothing.
    Card("0_3_1").OnBtnFinishClick();
    Card("0_3_2").OnBtnFinishClick();
    Wait(1);
    EXPECT_TRUE(Data().IsDoneTask("0_3_1"));
    EXPECT_FALSE(Data().IsDoneTask("0_3_2"));
    EXPECT_EQ(Served(), 1);
    EXPECT_FALSE(Sees("OnBtnFinishClick"));

    SpawnAt("4_4", "3_1_3");
    Settle();
    Tap("OnBtnFinishClick");
    Wait(1);
    EXPECT_TRUE(Data().IsDoneTask("0_3_2"));
}

TEST_F(OrdersTest, AnOrderIsPaidAndCreditedOnceBehindAnInterstitial) {
    Open(30, {}, [](GameData& /*data*/) { prefs::SetInt(pref_key::kRemoveAdsNoticeShown, 1); });
    const GameTask& order = *Data().ListGameCurrentTasks.front();
    int column = 0;
    for (const KeyValue& wanted : order.CompleteCondition) SpawnAt("4_" + std::to_string(column++), wanted.Key);
    Settle();
    // Puts the count at its threshold, so that serving the order brings up the interstitial that
    // CloseInterstitial deals with.
    Ads().currentToMapCount = PlayerClass().GetAdsFullCondition().ToMapCount;

    Tap("OnBtnFinishClick");
    Wait(1);
    CloseInterstitial(*this);
    EXPECT_TRUE(Data().IsDoneTask(order.TaskID));
    EXPECT_EQ(Served(), 1);
}

TEST_F(OrdersTest, TheFastFinishTakesNothingAndTheDecorationCardStartsItsTutorial) {
    Open(3, {{"4_4", "3_1_4"}}, [](GameData& data) {
        prefs::SetString(pref_key::kIsCheatActive, "true");
        std::erase(data.Tutorials, "FakeCustomerTutorial");
    });
    const Node& queue = *Strip().GOQueue->Children().front();
    // Level 3 has four orders. The checks at the top of the loop run before each finish, so the
    // queue must stay put and the tutorial must wait until the fourth is done.
    for (int order = 0; order < 4; ++order) {
        EXPECT_EQ(queue.position, (Vec2{96, 15}));
        EXPECT_FALSE(Data().IsDoneTutorial("FakeCustomerTutorial"));
        Tap("OnBtnFastFinishClick");
        Wait(1);
    }
    EXPECT_EQ(IdAt("4_4"), "3_1_4");
    EXPECT_EQ(queue.position, (Vec2{-18, 15}));
    EXPECT_TRUE(Data().IsDoneTutorial("FakeCustomerTutorial"));
}

TEST_F(OrdersTest, ADailyTaskPaysWhatItsLabelSaysAndMakesWayForAHarderOne) {
    OpenWithDailyTask({{"4_3", "2_1_3"}, {"4_4", "2_1_2"}}, 600);
    ASSERT_EQ(Shown().front(), kDailyTask);
    // Gold and label are read before the tap, because the card is gone once it is served.
    const int coins = Data().Gold();
    const std::string label = TextOf("Amount");

    Tap("OnBtnFinishClick");
    Wait(1.5);
    EXPECT_EQ(IdAt("4_3") + IdAt("4_4"), "");
    EXPECT_EQ(label, "+" + std::to_string(Data().Gold() - coins));
    EXPECT_FALSE(Data().IsDoneTask(kDailyTask));
    EXPECT_FALSE(Card(CurrentDailyTask().GameTask.TaskID).isFinish);

    Kill();
    Play("Merge");
    // The served task was of set 2, so the next is of set 3. One that runs out drops to set 1
    // instead, as the test below shows.
    EXPECT_EQ(CurrentDailyTask().SetNo, 3);
}

TEST_F(OrdersTest, ADailyCustomerFretsAndThenLeavesForAnEasierOne) {
    OpenWithDailyTask({}, 45);
    EXPECT_EQ(Mood(kDailyTask), "idle");
    // Of the 45 s, 0.6 went by in Open, so about 24 are left after this wait. One of the two
    // wanted items does not cheer the customer up, and the 26 s that follow run past the limit.
    Wait(20);
    SpawnAt("4_4", "2_1_3");
    Settle();
    EXPECT_EQ(Mood(kDailyTask), "frustrating");
    Wait(26);
    EXPECT_EQ(Strip().GetNewTaskUIItemController(kDailyTask), nullptr);
    EXPECT_EQ(CurrentDailyTask().SetNo, 1);
    EXPECT_NE(Strip().GetNewTaskUIItemController(CurrentDailyTask().GameTask.TaskID), nullptr);
}

TEST_F(OrdersTest, ANewDayReplacesTheDailyCards) {
    OpenWithDailyTask({}, 600);
    DailyTasks().ResetNewDayData();
    Wait(1);
    std::vector<KeyValue> onCards;
    for (const auto* card : FindAllByType<DailytaskUIController>()) onCards.push_back(card->kv);
    // Without this, no cards and an empty list would pass as equal.
    EXPECT_FALSE(onCards.empty());
    EXPECT_EQ(onCards, Data().GetGameData().ListCurrentDailyTasks);
}

using OrdersShots = OrdersTest;

TEST_F(OrdersShots, OneFourAndManyCards) {
    Open(1, {{"4_3", "3_1_3"}});
    Shoot("orders_one");
    Tap("OnBtnFinishClick");
    Wait(0.25);
    Shoot("orders_serving");
    Open(4, {{"4_3", "5_1_3"}, {"4_4", "3_1_4"}}, [](GameData& data) { data.ListItemInQueue = {MakeItem("1_1_2")}; });
    Shoot("orders_four");

    Open(30, {});
    Shoot("orders_many");
    for (int swipe = 0; swipe < 4; ++swipe) DragThrough({{380, 600}, {0, 600}, {-350, 600}});
    Wait(2);
    ASSERT_TRUE(CanTap("OnBtnInfoClick"));
    Shoot("orders_daily");
}

TEST_F(OrdersShots, TheFirstDailyCardIsExplained) {
    Open(kDailyLevel, {}, [](GameData& data) {
        // Both entries go, so that the explanation is still due when the board opens.
        std::erase(data.Tutorials, "DailyTutorial");
        std::erase(data.Tutorials, "tut_dailyTask_2");
    });
    ASSERT_TRUE(Sees("InfoDailyTaskController"));
    Shoot("orders_daily_info");
    Tap("OnHide");
    Wait(0.4);
    EXPECT_FALSE(Sees("InfoDailyTaskController"));
    EXPECT_TRUE(Data().IsDoneTutorial("tut_dailyTask_2"));
}

TEST_F(OrdersShots, ALevelThatIsDoneOffersTheNextButTheLastSaysThatAllIsDone) {
    Open(9, {}, [](GameData& data) {
        FinishAllOrders(data);
        data.ListItemInQueue = {MakeItem("1_1_2")};
    });
    EXPECT_TRUE(CanTap("OnClickDecorTask"));
    Shoot("orders_level_done");

    Open(43, {});
    EXPECT_TRUE(Sees("AllDoneItem"));
    // The negated OR demands that both be absent.
    EXPECT_FALSE(Sees("DecorTaskItem") || Sees("OnBtnFinishAllTaskCick"));
    Shoot("orders_all_done");
}

}  // namespace
}  // namespace plume
