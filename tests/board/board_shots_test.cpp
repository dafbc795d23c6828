/*
 * Takes pictures of the board in states that are hard to judge by numbers: a first visit, a busy
 * board on several screens, a drag and a merge under way, the reward queue and a full board. A
 * test plants a save, brings the board to the moment wanted with drags, taps and waits, and then
 * calls Shoot with the picture's name. The waits choose the moment, so changing one changes what
 * the picture shows. A few tests also assert that the thing to be shown is there.
 */
#include "board/screen/game_play_controller.h"
#include "engine/controls/scroll_view.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "tests/support/game/board_test.h"

namespace plume {
namespace {

using enum ITEM_STATUS;

// The busy board is shared by the tests that need one screen with many kinds of items; the others
// plant just what they show.
class BoardShots : public BoardTest {
protected:
    /// A board in the middle of the game, with something of everything on it.
    void PlayBusyBoard() {
        PlantSave([](GameData& data) {
            ReachLevel(data, 9);
            const std::vector<Planted> items{{"2_2", "1_2_5"},   {"2_3", "3_1_3"},   {"2_4", "3_1_5"},
                                             {"3_2", "4_2_4"},   {"3_3", "5_1_4"},   {"3_4", "107_6_1"},
                                             {"4_1", "7_1_2"},   {"4_2", "7_1_2"},   {"4_3", "8_8_4"},
                                             {"4_4", "8_8_4"},   {"4_5", "212_9_1"}, {"5_2", "204_4_3"},
                                             {"5_3", "3_1_9"},   {"5_4", "9_1_2"},   {"5_5", "2_1_4", DOUBLE_BUBBLE},
                                             {"6_1", "205_7_1"}, {"6_2", "209_4_1"}, {"6_3", "6_1_3"}};
            for (const auto& [cell, id, status] : items) {
                // A bubble's age counts from this stamp, so it is set to now to keep the one at
                // 5_5 from being long expired when the board opens.
                PutItem(data, id, Point(cell), status).BubbleTimeStamp = Time().LocalNow();
            }
            // Two stoves in different states: the one at 4_3 has 16 seconds left to cook, and the
            // one at 4_4 was ready 5 seconds ago.
            for (const auto& [cell, left] : {std::pair("4_3", 16), std::pair("4_4", -5)}) {
                ItemAt(cell)->strItemCookHolder = "7_1_2";
                ItemAt(cell)->CookItemTimeStamp = Time().LocalNow();
                ItemAt(cell)->CookItemTimeMax = Time().LocalNow() + left;
            }
            // Clears the end of one line of cells so that the board is not full; the item just put
            // at 6_3 stays.
            std::erase_if(data.IIDOnBoard, [](const ItemPtr& item) { return item->Point.X == 6 && item->Point.Y > 3; });
            data.ListItemInQueue = {MakeItem("107_6_2"), MakeItem("3_1_2"), MakeItem("2_1_2")};
        });
        Play("Merge");
        Wait(4.5);
        Tap("2_2");
    }
};

TEST_F(BoardShots, FirstVisit) {
    PlantSave(&SkipTutorials);
    Play("Merge");
    Wait(1);
    Shoot("board_first_visit");
}

TEST_F(BoardShots, OnEveryScreen) {
    // A 9:16 screen, a tall phone and a 3:4 tablet. The size is an option read when the game
    // starts, so the run is quit before the next size is set.
    for (const Vec2 size : {Vec2{540, 960}, Vec2{1080, 2340}, Vec2{1536, 2048}}) {
        options.screenSize = size;
        PlayBusyBoard();
        Wait(0.6);
        Shoot(fmt::format("board_{}x{}", size.x, size.y));
        Quit();
    }
}

TEST_F(BoardShots, InPlay) {
    PlayBusyBoard();
    // The finger stays down for the first picture, so the pair is seen as it looks before the
    // release. The next one falls 0.17 seconds after the release, while the merge is still
    // playing.
    Hold({"4_1", "4_2"});
    Wait(0.2);
    Shoot("board_hover");
    LetGo();
    Wait(0.17);
    Shoot("board_merge");
    Wait(2);
    Hold({"4_5", "3_5"});
    Wait(0.2);
    Shoot("board_magic_drag");
}

TEST_F(BoardShots, TheLuckyGiftKeepsClearOfTheOrders) {
    PlayBoard(9, {{"4_3", "1_2_4"}});
    ASSERT_TRUE(WaitUntil([this] { return Sees("OnClickFreeGift"); }, 30));
    Wait(0.5);
    const Rect gift = Find("OnClickFreeGift")->CanvasRect();
    const NewTaskUIController& strip = *GamePlayController::Instance().NewTaskUIController;
    // With fewer cards the strip might be too short to come near the gift, and the next check
    // would prove little.
    EXPECT_GE(strip.taskItemControllers.size(), 3u);
    EXPECT_FALSE(strip.scroll->node().CanvasRect().Overlaps(gift)) << "the cards are drawn only inside their window";
    Shoot("board_lucky_gift");
}

TEST_F(BoardShots, TheRewardQueueAloneAndBesideTheFinishAllButton) {
    PlayBoard(4, {{"6_5", "4_2_4"}}, [](GameData& data) { data.ListItemInQueue = {MakeItem("3_1_2")}; });
    ASSERT_TRUE(WaitUntil([this] { return Sees("HintHand"); }, 8));
    Wait(0.5);
    Shoot("board_queue_hint");
    Quit();

    PlayBoard(4, {{"6_5", "4_2_4"}}, [](GameData& data) {
        data.ListItemInQueue = {MakeItem("3_1_2")};
        data.DoneTasks.insert(data.DoneTasks.end(), data.CurrentTasks.begin(), data.CurrentTasks.end());
        data.CurrentTasks.clear();
    });
    Wait(1);
    Shoot("board_queue_finish_all");
}

TEST_F(BoardShots, TheRewardQueueMakesWayForTheFinishAllButton) {
    PlayBoard(1, {{"4_1", "3_1_2"}, {"4_2", "3_1_2"}},
              [](GameData& data) { data.ListItemInQueue = {MakeItem("1_1_1")}; });
    // The merge makes what the order wants, and serving it ends the level while the reward is
    // still waiting. The button thus arrives beside a queue already in view, unlike in the test
    // above, where both are there from the start.
    Drag({"4_1", "4_2"});
    Settle();
    Tap("OnBtnFinishClick");
    ASSERT_TRUE(WaitUntil([this] { return Sees("OnBtnFinishAllTaskCick"); }, 3));
    Wait(0.5);
    Shoot("board_queue_then_finish_all");
}

TEST_F(BoardShots, FullAtChristmas) {
    PlantRemoteValue("Christmas_data", R"({"Open": true, "timeStart": "2026/03/01", "timeEnd": "2026/04/01"})");
    PlayBoard(3, {{"4_0", "1_2_4"}, {"0_0", "3_1_1", SEAL_CARTON}, {"0_1", "3_1_1", LOCK_LVL_8}, {"2_3", "107_6_1"}},
              [](GameData& data) { FillBoard(data); });
    // Uses the producer when no cell is free, to show how the board answers that.
    Use("4_0");
    Wait(0.4);
    Shoot("board_full_at_christmas");
}

}  // namespace
}  // namespace plume
