/*
 * Tests the list of orders and the panel that shows one order in detail, in the restaurant and on
 * the board. A planted table of orders and a planted board decide which orders can be finished;
 * the tests then open the list, go from a row to its detail and claim. Results are read from the
 * game data, in one case after a kill, so that they must come from the save. The shots also check
 * that the detail panel leaves the furniture visible.
 */
#include "engine/graphics/image.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/resource_helper.h"
#include "restaurant/decoration/decoration_item.h"
#include "restaurant/state/decoration_data_controller.h"
#include "restaurant/state/furniture_reference.h"
#include "restaurant/tasks/task_detail_panel.h"
#include "restaurant/tasks/task_panel_controller.h"
#include "tests/support/game/board_test.h"
#include "tests/support/game/restaurant_test.h"

namespace plume {
namespace {

/// The four orders of level 5.
constexpr const char* kOrders = R"([
    {"TaskID": "0_5_1", "TaskType": 1, "FunitureID": "1_103_1", "CompleteCondition": [{"Key": "3_1_3", "Value": "2"}],
     "Rewards": [{"Key": "Coin", "Value": "7"}, {"Key": "206_4_2", "Value": "2"}, {"Key": "2_1_2", "Value": "1"}]},
    {"TaskID": "0_5_2", "TaskType": 1, "FunitureID": "1_103", "CompleteCondition": [{"Key": "2_1_3", "Value": "1"}]},
    {"TaskID": "0_5_3", "TaskType": 5, "UnlockRequirements": [{"Key": "2", "Value": "6"}]},
    {"TaskID": "0_5_4", "TaskType": 5,
     "UnlockRequirements": [{"Key": "1", "Value": "0_5_1"}, {"Key": "2", "Value": "5"}]}])";

class Tasks : public RestaurantTest {
protected:
    // The waits let the scene and then the list settle, because Row needs an open list to look in.
    void OpenList(int level, const std::vector<Planted>& items) {
        PlayRestaurant(level, [&](GameData& data) { SetBoard(data, items); });
        Wait(1);
        Tap("OnClickTaskBtn");
        Wait(0.6);
    }

    // Taps the middle of the row's finish button and waits for the detail panel, then one second
    // more so that its buttons can be used.
    void Finish(const std::string& order) {
        TapAt(Row(order).BtnFinish->node().CanvasPosition());
        ASSERT_TRUE(WaitUntil([this] { return Sees("TaskDetailPanel"); }));
        Wait(1);
    }

    static TaskItemController& Row(const std::string& order) {
        return *Ref(Ref(FindByType<TaskPanelController>())->GetTaskItemController(order));
    }
};
using TasksShots = Tasks;
using TasksOnTheBoard = BoardTest;

TEST_F(Tasks, OrdersThatCanBeFinishedComeFirstTheLatestOnTop) {
    PlantRemoteOrders(kOrders);
    // One 2_1_3 is enough for 0_5_2, while a single 3_1_3 is half of what 0_5_1 asks, hence the
    // text "1/2". Of the two orders in front, 0_5_4 stands later in the table and so comes first.
    OpenList(5, {{"4_3", "3_1_3"}, {"4_4", "2_1_3"}});
    EXPECT_EQ(Row("0_5_4").node().SiblingIndex(), 0);
    EXPECT_EQ(Row("0_5_2").node().SiblingIndex(), 1);
    EXPECT_TRUE(SeesText("1/2"));
    EXPECT_TRUE(Row("0_5_3").BtnGo->node().IsActive());
    // The requirement with key "2" and value "6" is a level, and at level 5 it is not yet met.
    EXPECT_EQ(Row("0_5_3").txtTaskDes->GetText(), "6");

    Finish("0_5_4");
    // 0_5_4 names 0_5_1 as a requirement, so its detail opens but offers no claim, and the play
    // button leads to the board instead.
    EXPECT_FALSE(Sees("OnClickClaim")) << "the order before it is still open";
    Tap("OnClickPlay");
    EXPECT_TRUE(WaitUntil([] { return scenes::ActiveName() == "Merge"; }));
}

TEST_F(Tasks, AClaimTakesThePlainItemsPaysOnceAndRenovates) {
    PlantRemoteOrders(kOrders);
    // Four pieces have the right id, but the one under a cobweb does not count. The order takes
    // two of the three plain ones, so one plain piece and the cobwebbed one remain.
    OpenList(5, {{"4_1", "3_1_3", ITEM_STATUS::COBWEBBED}, {"4_2", "3_1_3"}, {"4_3", "3_1_3"}, {"4_4", "3_1_3"}});
    const int coins = Data().Gold();
    const int gems = Data().Gem();
    Finish("0_5_1");
    Tap("OnClickClaim");
    // A second claim straight after the tap, before the panel has closed, must neither pay nor
    // take items again.
    FindByType<TaskDetailPanel>()->OnClickClaim();
    // The furniture still shows its old skin here. The order's "1_103_1" means furniture 103 with
    // skin 1, which is found after the relaunch.
    EXPECT_EQ(Decorations().GetDecorationState(103)->Skin(), 0);
    Wait(2);
    EXPECT_FALSE(Sees("TaskDetailPanel"));
    EXPECT_TRUE(CanTap("OnClickTaskBtn"));

    Kill();
    Play("Decoration");
    EXPECT_TRUE(Data().IsDoneTask("0_5_1"));
    EXPECT_EQ(Decorations().GetDecorationState(103)->Skin(), 1);
    EXPECT_EQ(Data().CountItem("3_1_3"), 1);
    EXPECT_EQ(IdAt("4_1"), "3_1_3");
    EXPECT_EQ(Data().Gold(), coins + 7);
    // The reward 206_4_2 comes twice and is turned into gems, its final 2 being index 1 in the
    // table. The plain item 2_1_2 goes to the queue, which the next check counts.
    EXPECT_EQ(Data().Gem(), gems + 2 * ResourceHelper::GemItem[1]);
    EXPECT_EQ(Data().CountItemInQueue(), 1);
}

TEST_F(TasksShots, TheDetailLeavesItsFurnitureInView) {
    // A piece low on the screen, and two at the top of a restaurant, where the camera cannot centre them.
    for (const int level : {2, 12, 30}) {
        if (IsRunning()) Quit();
        PlayRestaurant(level);
        Wait(1);
        const GameTask& order = *Data().ListGameCurrentTasks.front();
        Decorations().ShowTaskDetail(order);
        ASSERT_TRUE(WaitUntil([this] { return Sees("TaskDetailPanel"); }));
        // Gives the camera time to move to the furniture before positions are compared.
        Wait(1.5);
        const auto furniture = FurnitureReference::Parse(order.FunitureID);
        const Node& piece = *scenes::Active().Find("Furniture" + std::to_string(furniture->id));
        const Vec2 bubble = piece.Get<DecorationItem>()->taskBubble->CanvasPosition();
        // Compares canvas positions, so the bubble above the piece must lie outside the pop-up's
        // frame wherever the camera ended up.
        EXPECT_FALSE(FindByType<TaskDetailPanel>()->popup->frame->CanvasRect().Contains(bubble)) << "level " << level;
        Shoot("task_detail_level_" + std::to_string(level));
    }
}

TEST_F(TasksShots, AtTheLastLevelTheListSaysThatAllIsDone) {
    OpenList(43, {{"4_4", "2_1_3"}});
    EXPECT_EQ(TextOf("AllServedText"), "All done! Both restaurants are finished, and the kitchen stays open.");
    EXPECT_EQ(FindByType<TaskPanelController>()->imgAllServed->SpriteName(), "ui_trophy");
    Shoot("task_list_all_done");
}

TEST_F(TasksOnTheBoard, AClaimTestsTheOrderAgainAndTakesTheViewsToo) {
    PlantRemoteOrders(kOrders);
    PlayBoard(5, {{"4_2", "3_1_3"}, {"4_3", "3_1_3"}});
    const GameTask& order = *Data().GetGameTaskData("0_5_1");
    TaskDetailPanel::Spawn(order);
    Wait(0.6);
    // The cobweb appears after the panel has offered the claim, so the claim has to test the board
    // again. One plain piece is left where two are needed, and nothing is taken.
    ItemAt("4_2")->ITEM_STATUS = ITEM_STATUS::COBWEBBED;
    Tap("OnClickClaim");
    EXPECT_EQ(IdAt("4_3"), "3_1_3");
    EXPECT_FALSE(Data().IsDoneTask("0_5_1"));
    Tap("OnClickClose");

    ItemAt("4_2")->ITEM_STATUS = ITEM_STATUS::NONE;
    TaskDetailPanel::Spawn(order);
    Wait(0.6);
    Tap("OnClickClaim");
    Settle();
    // IdAt gives an empty text for a free cell, so the joined text is empty only if both pieces
    // are gone.
    EXPECT_EQ(IdAt("4_2") + IdAt("4_3"), "");
}

TEST_F(TasksShots, TheListAndTheDetail) {
    OpenList(4, {{"4_3", "3_1_4"}, {"4_4", "2_1_3"}});
    Shoot("task_list");
    Finish("0_1_9");
    Shoot("task_detail");

    // Removes the tutorial's mark from the save, so that the check below can pass only if the
    // claim sets it again.
    std::erase(Data().GetGameData().Tutorials, "15000000");
    Tap("OnClickClaim");
    Wait(1.2);
    EXPECT_TRUE(Data().IsDoneTutorial("15000000"));
}

}  // namespace
}  // namespace plume
