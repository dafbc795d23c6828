// The tutorials that a new player need not meet, each from a planted save to its end.

#include <gmock/gmock.h>

#include "engine/platform/assets.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/tutorial_starter.h"
#include "tests/support/game/board.h"
#include "tests/support/game/restaurant_test.h"
#include "tests/tutorials/tutorial_test.h"
#include "tutorials/steps/board_buttons.h"
#include "tutorials/tutorial.h"

namespace plume {
namespace {

// One planted lesson. The id is at once the tutorial left due, the entry expected in tutorialsMet
// and the name of the test. An empty plant is allowed, because PlayWithDue() tests it before
// calling it.
struct Lesson {
    std::string id;
    std::string scene;
    int level;
    std::function<void(GameData&)> plant;
    /// What the player does to start it.
    std::function<void(Driver&)> start;
    // Compared with the last entry of stepsMet, so it names the last step that waited for the
    // player.
    std::string lastStep;
    // Asked two seconds after the tutorial has gone, so it can look at effects that finish late.
    std::function<bool(Driver&)> hasWorked;
};

// googletest finds this by its name and argument types, and prints the id in its messages instead
// of the bytes of the struct.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.id;
}

// The id is captured as a bare pointer and used long after this returns, so pass a string literal.
// The cell is fixed at 4_3, where chestUnlocks and the bubble's check look for the item.
auto Spawning(const char* id, ITEM_STATUS status = ITEM_STATUS::NONE) {
    return [id, status](Driver&) { SpawnAt("4_3", id, status); };
}

// The fixed amounts let a row check an exact sum: gold goes from 0 to 1 for 204_4_1, and energy
// from 50 to 150, a gain of 100, for 202_4_5.
void OnlyAFridge(GameData& data) {
    SetBoard(data, {{"0_0", "1_2_4"}});
    SetAmount(data, Collectible::kEnergy, 50);
    SetAmount(data, Collectible::kGold, 0);
    SetAmount(data, Collectible::kGem, 0);
}

// Puts one item on the board for each key of the order's conditions, the first at {0, 3}, the
// second at {1, 3}. The order is looked up inside the lambda because the table is built when the
// tests are registered, before any of them has run.
auto ItemsFor(const char* order) {
    return [order](GameData& data) {
        int row = 0;
        for (const KeyValue& entry : Data().GetGameTaskData(order)->CompleteCondition)
            PutItem(data, entry.Key, {row++, 3});
    };
}

// The waits give what the first tap opens time to appear before the next button is tapped;
// ClaimFromList() relies on the last one.
void OpenDetail(Driver& driver) {
    driver.Tap("OnClickTaskBtn");
    driver.Wait(0.5);
    driver.Tap("OnBtnFinishClick");
    driver.Wait(1.2);
}

void ClaimFromList(Driver& driver) {
    OpenDetail(driver);
    driver.Tap("OnClickClaim");
    driver.Wait(1.2);
}

// The start of a row has to bring its tutorial up by itself. The recharge row taps 0_0 until a
// tutorial is current or the energy is down to zero, whichever comes first; if no lesson came, the
// test finds tutorialsMet empty and fails.
std::vector<Lesson> Lessons() {
    const auto chestUnlocks = [](Driver&) { return ItemAt("4_3")->UnlockStart == IngameItemData::kUnlocking; };
    return {
        {"204_4_1", "Merge", 4, &OnlyAFridge, Spawning("204_4_1"), "tut_coin",
         [](Driver&) { return Data().Gold() == 1; }},
        {"202_4_5", "Merge", 4, &OnlyAFridge, Spawning("202_4_5"), "tut_energy_jar",
         [](Driver&) { return Data().Energy() == 150; }},
        {"107_6_1", "Merge", 9, &OnlyAFridge, Spawning("107_6_1"), "tut_chest_wait", chestUnlocks},
        {"23_6_1", "Merge", 9, [](GameData& data) { data.ListItemInQueue = {MakeItem("23_6_1")}; },
         [](Driver& driver) { driver.Tap("ItemInQueueController"); }, "tut_chest_wait",
         [](Driver&) { return !Data().GetGameData().CurrentUnlockChest.empty(); }},
        {"27_4_1", "Merge", 9, [](GameData& data) { data.ListItemInQueue = {MakeItem("27_4_1")}; },
         [](Driver& driver) { driver.Tap("ItemInQueueController"); }, "tut_treat",
         [](Driver&) { return Data().CountItem("27_4_1") == 0 && Data().Energy() == 101; }},
        {"tutorialDoubBubble", "Merge", 4, &OnlyAFridge, Spawning("209_4_1", ITEM_STATUS::DOUBLE_BUBBLE),
         "tut_bubble_done", [](Driver&) { return ItemAt("4_3")->ITEM_STATUS == ITEM_STATUS::NONE; }},
        {"tutorialRecharge", "Merge", 4, &OnlyAFridge,
         [](Driver& driver) {
             while (Tutorial::Current() == nullptr && Data().Energy() > 0) driver.Tap("0_0");
         },
         "tut_recharge_free", [](Driver&) { return ItemAt("0_0")->CurrentItemCandrop > 0; }},
        {"FirstBuyEnergy", "Merge", 4, &OnlyAFridge, [](Driver& driver) { driver.Tap("OnClickEnergyBtn"); },
         "tut_energy_free", [](Driver&) { return Data().Energy() == 150; }},
        {"20000000", "Merge", 4,
         [](GameData& data) {
             // The check of this row looks at 0_0 again: the item planted here must have left it
             // by the end, with the inventory panel in sight.
             SetBoard(data, {{"0_0", "2_1_7"}});
             FillBoard(data, 1);
         },
         [](Driver&) { SpawnAt("8_6", "3_1_7"); }, "tut_stuck_basket",
         [](Driver& driver) { return driver.Sees("InventoryPanelController") && IdAt("0_0").empty(); }},
        {"tut_dailyTask_2", "Merge", 8, [](GameData& data) { std::erase(data.Tutorials, "DailyTutorial"); },
         [](Driver& driver) { driver.Tap("OnHide"); }, "tut_daily_clock",
         [](Driver& driver) { return driver.Sees("DailytaskUIController"); }},
        {"0_1_1_1", "Decoration", 1, ItemsFor("0_1_1"), &OpenDetail, "tut_task_go",
         [](Driver&) { return Data().IsDoneTask("0_1_1"); }},
        {"12000000", "Decoration", 4, ItemsFor("1_4_1"), [](Driver& driver) { driver.Tap("OnClickTaskBtn"); },
         "tut_task_claim", [](Driver&) { return Data().IsDoneTask("1_4_1"); }},
        {"13000000", "Decoration", 2, ItemsFor("0_2_1"), &ClaimFromList, "tut_decorate_try",
         [](Driver& driver) { return driver.CanTap("OnClickCloseBtn"); }},
        {"15000000", "Decoration", 4, ItemsFor("0_1_9"), &ClaimFromList, "tut_list_close",
         [](Driver& driver) { return driver.CanTap("OnClickStartBtn"); }},
        {"17000000", "Decoration", 10, ItemsFor("0_1_13"), &ClaimFromList, "tut_day_road",
         [](Driver& driver) { return driver.Sees("PanelLevelController"); }},
        {"Story_OpenRes2", "Decoration", 20, &FinishOrders,
         [](Driver& driver) {
             driver.Wait(3);
             driver.Tap("OnClickApplyBtn");
         },
         "tut_seaside_builder", [](Driver& driver) { return driver.CanTap("OnClickTaskBubble"); }},
        {"MiniGameTutorial",
         "Decoration",
         4,
         {},
         [](Driver&) { StartTutorialOnce("MiniGameTutorial"); },
         "1",
         [](Driver&) { return scenes::ActiveName() == "EmojiScene"; }},
        {"MiniGame1Tutorial",
         "Decoration",
         4,
         {},
         [](Driver&) { StartTutorialOnce("MiniGame1Tutorial"); },
         "3",
         [](Driver&) { return scenes::ActiveName() == "DrawScene"; }},
    };
}

class LessonShots : public TutorialTest, public testing::WithParamInterface<Lesson> {};

// With one tutorial due, tutorialsMet must hold exactly that id, so a lesson that comes twice or
// brings another with it fails too.
TEST_P(LessonShots, IsPlayedToItsEnd) {
    const Lesson& lesson = GetParam();
    shootsSteps = true;
    PlayWithDue(lesson.scene, lesson.level, {lesson.id}, lesson.plant);
    lesson.start(*this);
    // FollowToEnd() returns at once when no tutorial is current, so the one just started gets a
    // moment to come up.
    Wait(0.2);
    // An ASSERT inside FollowToEnd() leaves that function alone; the wrapper makes it end this
    // test as well.
    ASSERT_NO_FATAL_FAILURE(FollowToEnd());
    Wait(2);

    EXPECT_THAT(tutorialsMet, testing::ElementsAre(lesson.id));
    // Has to stop the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(stepsMet.empty());
    EXPECT_EQ(stepsMet.back(), lesson.lastStep);
    EXPECT_TRUE(lesson.hasWorked(*this));
    // PlayWithDue() took the id out of the save's tutorials, so its return shows that this run
    // recorded it.
    EXPECT_TRUE(Data().IsDoneTutorial(lesson.id));
    ExpectScreenReleased();
}

TEST_F(TutorialTest, TheButtonsThatNoScriptUsesYetWork) {
    PlayWithDue("Merge", 4, {"16100000"}, [](GameData& data) {
        SetBoard(data, {{"4_3", "2_1_2", ITEM_STATUS::DOUBLE_BUBBLE}});
    });
    // The handler takes no argument that would name a cell, so the bubble is tapped first.
    Tap("4_3");
    ItemInformationTutorial::OnClickBreakBubble();
    // The item itself stays in its cell and loses only its bubble status.
    EXPECT_EQ(ItemAt("4_3")->ITEM_STATUS, ITEM_STATUS::NONE);
    EXPECT_TRUE(Data().IsDoneTutorial("16100000"));

    MergeGamePlayTutorial::OnClickTaskBtn();
    Wait(0.5);
    EXPECT_TRUE(Sees("TaskPanelController"));
}

// The ids become test names, for which googletest accepts letters, digits and underscores and
// refuses duplicates. An id with any other character would need converting here.
INSTANTIATE_TEST_SUITE_P(Planted, LessonShots, testing::ValuesIn(Lessons()),
                         [](const auto& test) { return test.param.id; });

}  // namespace
}  // namespace plume
