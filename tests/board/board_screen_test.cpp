/*
 * Opens the board from planted saves and checks what the visit makes of them: repaired items,
 * opened locks, refilled energy, tutorials, hints, badges and buttons. PlayBoard takes the level,
 * the items by cell and an edit of the save, which runs before the board is played. A tutorial
 * counts as pending while its id is missing from GameData::Tutorials, so the edits erase ids to
 * make one due. The tests then act through taps, drags and waits, and read the outcome from the
 * screen, the log or the global game data.
 */
#include <gmock/gmock.h>

#include "board/grid/inventory_holder.h"
#include "board/screen/game_play_controller.h"
#include "board/screen/game_play_state.h"
#include "bridges/ads_controller.h"
#include "engine/data/lists.h"
#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/time/global_timer.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "tests/support/game/board_test.h"

namespace plume {
namespace {

using enum ITEM_STATUS;
using BoardScreenTest = BoardTest;

// Writes a space after every id, the last one too, so the expected strings end in a space and an
// empty queue gives an empty string.
std::string Queue() {
    std::string ids;
    for (const ItemPtr& item : Data().GetGameData().ListItemInQueue) ids += item->ID + " ";
    return ids;
}

// Three kinds of damage at once: two items claim 0_0, 12_3 lies off the board, and 77_1_1 is no
// known item. The first claimant keeps the cell, the second and the stray go to the reward queue,
// and the unknown item becomes the coin 204_4_1 in its place.
TEST_F(BoardScreenTest, ADamagedSaveLosesNoItem) {
    PlayBoard(9, {{"0_0", "6_1_1"}, {"0_0", "6_1_2"}, {"12_3", "6_1_3"}, {"4_3", "77_1_1"}});
    Settle();
    EXPECT_EQ(IdAt("0_0"), "6_1_1");
    EXPECT_EQ(IdAt("4_3"), "204_4_1");
    EXPECT_EQ(Queue(), "6_1_3 6_1_2 ");
    EXPECT_EQ(Logged("Same Posision: Point(0,0)").size(), 1);
}

// At level 13 the locks for 8 and 13 open and the one for 17 holds, so the comparison includes the
// level itself. An opened lock leaves a cobweb, not a free item.
TEST_F(BoardScreenTest, LevelLocksOpenAtTheirLevelOrAnyAbove) {
    PlayBoard(13, {{"0_0", "6_1_1", LOCK_LVL_8}, {"0_2", "6_1_1", LOCK_LVL_13}, {"0_4", "6_1_1", LOCK_LVL_17}});
    EXPECT_EQ(ItemAt("0_0")->ITEM_STATUS, COBWEBBED);
    EXPECT_EQ(ItemAt("0_2")->ITEM_STATUS, COBWEBBED);
    EXPECT_EQ(ItemAt("0_4")->ITEM_STATUS, LOCK_LVL_17);
    Wait(4.1);
    EXPECT_EQ(TextOf("Cells"), "17");
    const auto& markers = GamePlayController::Instance().goLockLevel;
    // After the wait, the marker of the lock that has just opened has shrunk to nothing, while the
    // next one still stands at full size.
    EXPECT_EQ(markers[1].node->scale.x, 0);
    EXPECT_EQ(markers[2].node->scale.x, 1);
}

TEST_F(BoardScreenTest, TheBoardSavesByItselfForTheWholeVisitButNotInMidDrag) {
    PlayBoard(9, {{"4_3", "6_1_1"}});
    // These ticks stand for a long visit: saving that gave out after some number of them would
    // fail the last expectation.
    for (int tick = 0; tick < 600; ++tick) GamePlayController::Instance().OnTick();
    Hold({"4_3", "4_4"});
    const double savedAt = Data().GetGameData().SaveTime;
    Wait(12);
    // SaveTime must stand still for the 12 seconds in which the finger holds the item, so that no
    // save catches it between two cells.
    EXPECT_EQ(Data().GetGameData().SaveTime, savedAt);
    LetGo();
    Wait(1.1);
    Kill();
    Play("Merge");
    // The item reached 4_4 only with the release, so the save that is read here must have been
    // made after it.
    EXPECT_EQ(IdAt("4_4"), "6_1_1");
}

// An age of 250 seconds is worth two points, so 95 becomes 97. At that pace 600 seconds are worth
// at least four, which would take 99 past the full bar; the result of 100 shows the cap.
TEST_F(BoardScreenTest, TheTickGivesEnergyBackUpToAFullBar) {
    PlayBoard(9, {});
    for (const auto& [energy, age, expected] : {std::tuple(95, 250, 97), std::tuple(99, 600, 100)}) {
        Data().SetEnergy(energy);
        Data().GetGameData().EnergyTimeStamp = Timer().GetUnixTimeStampNow() - age;
        GamePlayController::Instance().OnTick();
        EXPECT_EQ(Data().Energy(), expected);
    }
}

// The stove 8_8_4 and the egg 7_1_1 move to the front of the queue, ahead of 6_1_1. Two cells are
// then cleared for them on the full board: the free level 1 items 3_1_1 and 5_1_1 go to the end of
// the queue, while the level 2 item and the cobwebbed one stay.
TEST_F(BoardScreenTest, TheCookingLessonFindsItsThingsFirstInTheQueueAndRoomForThem) {
    PlayBoard(7, {{"0_0", "5_1_1"}, {"0_1", "3_1_2"}, {"0_2", "3_1_1"}, {"0_3", "2_1_1", COBWEBBED}},
              [](GameData& data) {
                  FillBoard(data);
                  std::erase(data.Tutorials, "CookingTutorial");
                  data.ListItemInQueue = {MakeItem("6_1_1"), MakeItem("7_1_1"), MakeItem("8_8_4")};
              });
    EXPECT_EQ(Queue(), "8_8_4 7_1_1 6_1_1 3_1_1 5_1_1 ");
}

// The first case lifts the egg over 2_1_1 into second place, and an egg that is alone stays where
// it is. With two stoves in the queue only one goes to the front, and the other keeps its place
// behind 6_1_1.
TEST_F(BoardScreenTest, TheCookingLessonsEggIsSecondInTheQueueEvenWithoutTheStove) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"6_1_1", "2_1_1", "7_1_1"}, "6_1_1 7_1_1 2_1_1 "},
        {{"7_1_1"}, "7_1_1 "},
        {{"6_1_1", "8_8_4", "8_8_4"}, "8_8_4 6_1_1 8_8_4 "},
    };
    for (const auto& [queued, expected] : cases) {
        PlayBoard(7, {{"0_0", "5_1_1"}}, [&queued](GameData& data) {
            std::erase(data.Tutorials, "CookingTutorial");
            data.ListItemInQueue.clear();
            for (const std::string& id : queued) data.ListItemInQueue.push_back(MakeItem(id));
        });
        EXPECT_EQ(Queue(), expected);
    }
}

// Each visit has one or more tutorials pending and starts at most one. The pairs of cases differ
// in a single condition: at level 3 a waiting reward decides between the two, and at level 5 an
// energy chest already taken today holds the shop's lesson back. At level 7 the cooking lesson
// goes before the shop's.
TEST_F(BoardScreenTest, AVisitStartsTheFirstTutorialThatIsDue) {
    struct Case {
        int level;
        bool hasQueue;
        bool tookEnergyChest;
        std::vector<std::string> pending;
        std::vector<std::string> started;
    };
    const std::vector<Case> cases{
        {1, true, false, {"3_1_3", "11100000"}, {"3_1_3"}},
        {3, true, false, {"11100000", "GetItemFromInventoryTutorial"}, {"11100000"}},
        {3, false, false, {"11100000", "GetItemFromInventoryTutorial"}, {"GetItemFromInventoryTutorial"}},
        {5, false, false, {"ShopTutorial", "CookingTutorial"}, {"ShopTutorial"}},
        {5, false, true, {"ShopTutorial"}, {}},
        {7, false, false, {"ShopTutorial", "CookingTutorial", "DailyTutorial"}, {"CookingTutorial"}},
    };
    for (const Case& visit : cases) {
        PlayBoard(visit.level, {{"4_3", "1_2_4"}}, [&visit](GameData& data) {
            std::erase_if(data.Tutorials, [&](const std::string& id) { return Contains(visit.pending, id); });
            data.ListItemInQueue.assign(visit.hasQueue ? 1 : 0, MakeItem("1_1_2"));
            // The preference holds the day of the year on which the chest was taken. Days of the
            // year count from 1, so 0 matches no day.
            prefs::SetInt("Ad_EnergyChest", visit.tookEnergyChest ? DateTime::Now().DayOfYear() : 0);
        });
        Frames(2);
        // A tutorial is recorded as done when it starts, so the pending ids that are now recorded
        // are those that this visit started.
        std::vector<std::string> started = visit.pending;
        std::erase_if(started, [](const std::string& id) { return !Data().IsDoneTutorial(id); });
        EXPECT_EQ(started, visit.started);
    }
}

// The test itself fills 8_4, 8_5 and 8_6, the last cells of the board, and so decides when it
// becomes full and whether anything on it can still merge.
TEST_F(BoardScreenTest, NewItemsAndAStuckBoardStartTheirTutorialsOnce) {
    PlayBoard(9, {{"0_0", "6_1_1"}}, [](GameData& data) {
        FillBoard(data, 3);
        std::erase(data.Tutorials, "204_4_1");
        std::erase(data.Tutorials, "20000000");
    });
    int coinLessons = 0;
    // Replaces the lesson's template with one that counts how often it is created; the comma
    // expression counts first and then returns the new node.
    Template::Register("Tutorials/204_4_1",
                       [&](Node& parent) -> Node& { return ++coinLessons, parent.AddChild("Coin"); });
    SpawnAt("8_4", "204_4_1");
    SpawnAt("8_5", "204_4_1");
    EXPECT_EQ(coinLessons, 1);

    GamePlayController& board = GamePlayController::Instance();
    SpawnAt("8_6", "5_1_1");
    EXPECT_FALSE(Data().IsDoneTutorial("20000000")) << "the coins can merge";
    // Swapping one coin for 2_1_1 takes away the last pair. The board is full as before, but now
    // nothing merges, which is what the second tutorial waits for, and it blocks the inventory
    // button.
    board.DestroyItem(ItemAt("8_5"));
    SpawnAt("8_5", "2_1_1");
    EXPECT_TRUE(Data().IsDoneTutorial("20000000"));
    EXPECT_FALSE(board.BtnInventory->Get<InventoryHolder>()->CanClick);
}

TEST_F(BoardScreenTest, TheHamperAndTheTakeawayBoxStartTheirTutorialsOnTheirFirstPlacement) {
    PlayBoard(12, {{"0_0", "6_1_1"}}, [](GameData& data) {
        std::erase(data.Tutorials, "23_6_1");
        std::erase(data.Tutorials, "27_4_1");
    });
    // Whether the id was already recorded when its tutorial was created: the hamper's is, the box's only after.
    std::vector<std::pair<std::string, bool>> started;
    for (const std::string id : {"23_6_1", "27_4_1"}) {
        Template::Register("Tutorials/" + id, [&started, id](Node& parent) -> Node& {
            started.emplace_back(id, Data().IsDoneTutorial(id));
            return parent.AddChild("Lesson");
        });
    }
    // Each comes out of the reward queue twice.
    for (const auto& [cell, id] :
         {std::pair("8_1", "23_6_1"), {"8_2", "23_6_1"}, {"8_3", "27_4_1"}, {"8_4", "27_4_1"}}) {
        // The cells and ids are plain character pointers here, so the id is wrapped in a
        // std::string, the type that the message carries it as.
        SpawnAt(cell, id);
        Bus().Send(LarkMessageType::OnItemSpawned, std::string(id), NONE);
    }
    using Started = std::pair<std::string, bool>;
    // Four placements give two entries, so the second hamper and the second box start nothing.
    EXPECT_THAT(started, testing::ElementsAre(Started("23_6_1", true), Started("27_4_1", false)));
    EXPECT_TRUE(Data().IsDoneTutorial("27_4_1"));
    // Neither is a dish, so the grill's and the pot's dishes are still unknown.
    EXPECT_EQ(Data().GetCurrentUnlockItemLevel(23), 0);
    EXPECT_EQ(Data().GetCurrentUnlockItemLevel(27), 0);
}

TEST_F(BoardScreenTest, TheHandPointsAtTheMakerOfWhatIsMissingUntilATouch) {
    for (const auto& [level, maker] : {std::pair(2, "1_1"), std::pair(4, "6_5")}) {
        // At level 4 the fridge's orders are met, and the farm's are not.
        PlayBoard(level, {{"1_1", "1_2_4"}, {"6_5", "4_2_4"}, {"0_0", "3_1_4"}, {"0_1", "2_1_3"}, {"0_2", "2_1_4"}});
        ASSERT_TRUE(WaitUntil([this] { return Sees("HintHand"); }, 8));
        EXPECT_LT(Distance(Find("HintHand")->CanvasPosition(), PointOf(maker)), 2);
        // The cell 8_0 is empty: a touch anywhere ends the hint, not just one on the maker.
        Tap("8_0");
        EXPECT_FALSE(Sees("HintHand"));
    }
}

// The save is that of level 4 above, where the farm at 6_5 would be hinted, with one reward added.
// The reward must win as long as it waits.
TEST_F(BoardScreenTest, AWaitingRewardIsHintedBelowTheQueueBeforeAnyMaker) {
    PlayBoard(4, {{"6_5", "4_2_4"}, {"0_0", "3_1_4"}, {"0_1", "2_1_3"}, {"0_2", "2_1_4"}},
              [](GameData& data) { data.ListItemInQueue = {MakeItem("1_1_1")}; });
    ASSERT_TRUE(WaitUntil([this] { return Sees("HintHand"); }, 8));
    const Node& queue = *GamePlayController::Instance().NewTaskUIController->GOQueue;
    EXPECT_LT(Distance(Find("HintHand")->CanvasPosition(), queue.CanvasPosition() - Vec2{0, 96}), 1);

    // Takes the only reward out of the queue, so the next hint has to fall back to the maker.
    Tap("ItemInQueueController");
    ASSERT_TRUE(WaitUntil([this] { return Sees("HintHand"); }, 8));
    EXPECT_LT(Distance(Find("HintHand")->CanvasPosition(), PointOf("6_5")), 2) << "with the queue empty, the maker";
}

TEST_F(BoardScreenTest, AFinishedLevelIsHintedAtItsFixedPlaceOverTheFinishAllButton) {
    // Every order of the level has been served.
    PlayBoard(4, {{"6_5", "4_2_4"}}, [](GameData& data) {
        // Moving the current orders to the done ones finishes the level. They are copied before
        // the clear, which would otherwise lose them.
        data.DoneTasks.insert(data.DoneTasks.end(), data.CurrentTasks.begin(), data.CurrentTasks.end());
        data.CurrentTasks.clear();
    });
    const NewTaskUIController& strip = *GamePlayController::Instance().NewTaskUIController;
    ASSERT_TRUE(strip.BtnFinishAll->IsActive());
    ASSERT_TRUE(WaitUntil([this] { return Sees("HintHand"); }, 8));
    const Vec2 hand = Find("HintHand")->CanvasPosition();
    const float top = GamePlayState::Instance().node().CanvasRect().max.y;
    // The place is fixed from the top of the canvas, 294 below it: on a canvas whose top is at 960
    // the hand stands at 666. The button is compared separately, with a wide margin, so that
    // moving either one away from the other is noticed.
    EXPECT_LT(Distance(hand, Vec2{-374, top - 960 + 666}), 1);
    EXPECT_LT(Distance(hand, strip.BtnFinishAll->CanvasPosition()), 100) << "it still points at the button";
}

TEST_F(BoardScreenTest, AServableOrderIsCountedAndTheHomeButtonLeavesOnce) {
    PlayBoard(1, {{"4_1", "3_1_2"}, {"4_2", "3_1_2"}});
    EXPECT_FALSE(Sees("TaskNotification"));
    // The merge makes 3_1_3, which the order 0_1_1 asks for, so the badge appears and the order is
    // recorded as servable.
    Drag({"4_1", "4_2"});
    EXPECT_EQ(TextOf("TaskNotification"), "1");
    EXPECT_TRUE(prefs::HasKey(pref_key::OrderServable("0_1_1")));
    Tap("OnBtnFinishClick");
    Wait(1);
    EXPECT_FALSE(Sees("TaskNotification")) << "the badge follows the served order";

    const int gate = Ads().currentToMapCount;
    Tap("OnClickMenuBtn");
    // A second press while the first is already leaving. It is called directly, and the counter
    // may still rise by only one.
    GamePlayState::Instance().OnClickMenuBtn();
    WaitForScene();
    EXPECT_EQ(scenes::ActiveName(), "Decoration");
    EXPECT_EQ(Ads().currentToMapCount, gate + 1);
    EXPECT_EQ(GamePlayController::TryInstance(), nullptr);
}

TEST_F(BoardScreenTest, AnOrderRowThatDoesNotReadIsLoggedAndTheRestGoesOn) {
    PlayBoard(4, {{"6_5", "4_2_4"}, {"0_0", "3_1_4"}, {"0_1", "2_1_3"}, {"0_2", "2_1_4"}});
    GamePlayState::Instance().CheckTaskNotification();
    const std::string shown = TextOf("TaskNotification");
    const GameTask broken{.TaskID = "0_4_9", .CompleteCondition = {{"eggs", "two"}}};
    // The list holds plain pointers, so the broken order must be taken out again before this
    // function's local goes away.
    Data().ListGameCurrentTasks.push_back(&broken);

    GamePlayState::Instance().CheckTaskNotification();
    // The bad row is logged once for the one call, and the badge keeps the number that it had
    // without that row.
    EXPECT_EQ(Logged("[CheckTaskNotification] Crash caught: ").size(), 1);
    EXPECT_EQ(TextOf("TaskNotification"), shown);
    // The hint loop reads the same orders by itself, so it gets time to meet the bad row; it logs
    // the error and shows no hand.
    Wait(8);
    EXPECT_FALSE(Logged("[DecorBtnTutorialLoop] Error: ").empty());
    EXPECT_FALSE(Sees("HintHand"));
    std::erase(Data().ListGameCurrentTasks, &broken);
}

TEST_F(BoardScreenTest, TheShopButtonShowsOnlyOnceTheShopOpens) {
    for (const int level : {4, 5}) {
        PlayBoard(level, {{"4_3", "1_2_4"}});
        // The expected answer comes from kShopLevel, so the test follows a change of that constant
        // as long as it stays between these two levels.
        ASSERT_EQ(Sees("OpenShop"), level >= TopBarController::kShopLevel) << level;
        if (level < TopBarController::kShopLevel) continue;
        Tap("OpenShop");
        EXPECT_TRUE(Sees("ShopPanelController"));
    }
}

TEST_F(BoardScreenTest, TheTaskButtonCoversNoOtherAndOpensTheTaskPanel) {
    for (const int level : {3, 8}) {
        PlayBoard(level, {{"4_3", "1_2_4"}}, [](GameData& data) { data.ListItemInQueue = {MakeItem("1_1_1")}; });
        Wait(0.5);
        const Rect tasks = Find("OnClickTaskBtn")->CanvasRect();
        for (const Seen& seen : See()) {
            // What lies inside the task button overlaps it by nature, so the button and its
            // children are left out of the comparison.
            if (!seen.tappable || seen.node->name == "OnClickTaskBtn" || seen.node->IsInside(*Find("OnClickTaskBtn")))
                continue;
            EXPECT_FALSE(tasks.Overlaps(seen.node->CanvasRect())) << seen.node->name << " at level " << level;
        }
        Shoot(fmt::format("board_buttons_{}", level));
        Tap("OnClickTaskBtn");
        Wait(0.5);
        EXPECT_TRUE(Sees("TaskPanelController")) << level;
    }
}

TEST_F(BoardScreenTest, DaysSinceTheFirstVisitAndDaysPlayedAreCounted) {
    PlayBoard(9, {{"0_0", "6_1_1"}});
    Away(3 * DateTime::kSecondsPerDay);
    // The second pass comes back on the same day and must find the same numbers: another visit
    // adds neither a day since the first one nor a day played.
    for (int visit = 0; visit < 2; ++visit) {
        Quit();
        Play("Merge");
        EXPECT_EQ(prefs::GetInt("retent_typecount"), 3);
        EXPECT_EQ(prefs::GetInt("days_playedcount"), 1);
        EXPECT_EQ(prefs::GetInt("paying_type"), 1);
    }
}

}  // namespace
}  // namespace plume
