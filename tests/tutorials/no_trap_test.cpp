// Whatever the player or the game does meanwhile, a tutorial neither traps the player nor leaves anything behind.

#include <gmock/gmock.h>

#include "board/grid/i_holder.h"
#include "board/screen/game_play_controller.h"
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "engine/text/localization.h"
#include "foundation/data/data_controller.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "foundation/ui/tutorial_starter.h"
#include "tests/support/game/board.h"
#include "tests/support/game/tutorials.h"
#include "tests/tutorials/tutorial_test.h"
#include "tutorials/catalogue.h"
#include "tutorials/dialog/portraits.h"
#include "tutorials/scripts/script.h"
#include "tutorials/steps/item_markers.h"
#include "tutorials/tutorial.h"

namespace plume {
namespace {

using testing::ElementsAre;
using NoTrapTest = TutorialTest;

// Taps on other buttons and cells, drags to wrong places and time away must leave both the waiting
// step and the item at 4_2 as they were.
TEST_F(NoTrapTest, StrayTouchesChangeNothing) {
    PlayWithDue("Merge", 1, {"3_1_3"});
    FollowUntil("tut_merge_first");
    for (const char* elsewhere : {"OnClickMenuBtn", "BtnInventory", "OnClickLevelBtn", "4_3", "4_2"}) Tap(elsewhere);
    Drag({"4_2", "5_2"});
    Wait(0.6);
    Drag({"4_2", "BtnInventory"});
    Away(3600);
    Wait(1);
    EXPECT_EQ(WaitingTutorialStep(), "tut_merge_first");
    EXPECT_EQ(IdAt("4_2"), "1_1_1");

    FollowUntil("tut_merge_fridge");
    // Six taps must not bring six items: the count has to stand at two afterwards, and the lesson
    // must still be playable to its end.
    for (int taps = 0; taps < 6; ++taps) Tap("5_4");
    EXPECT_EQ(Data().CountItem("3_1_1"), 2);
    FollowToEnd();
    EXPECT_TRUE(Data().IsDoneTask("0_1_1"));
}

TEST_F(NoTrapTest, ADoubleTapSkipsNoLineAndTheSkipButtonTheWholeStory) {
    PlayWithDue("Decoration", 1, {"10000000"});
    FollowUntil("tut_welcome_grandma");
    // Three quick taps may move the story on by one line, from tut_welcome_grandma to
    // tut_welcome_chef, and no further.
    for (int taps = 0; taps < 3; ++taps) TapAt({});
    Wait(1);
    EXPECT_EQ(WaitingTutorialStep(), "tut_welcome_chef");

    // The skip button passes over the remaining lines up to tut_welcome_counter, and the skip is
    // logged once, with the tutorial's id.
    Tap("OnBtnSkipClick");
    Wait(2);
    EXPECT_EQ(WaitingTutorialStep(), "tut_welcome_counter");
    EXPECT_THAT(Events("SkipStory"), ElementsAre(testing::HasSubstr("10000000")));
}

// In each case the board lacks something that the tutorial needs. FollowToEnd() gives up after a
// fixed number of moves, so a step that waited for ever would show as a failure and not as a hang.
TEST_F(NoTrapTest, AStepThatCannotBeDoneEndsItsTutorial) {
    struct Case {
        const char* what;
        const char* id;
        std::function<void(GameData&)> plant;
    };
    // Captures the items by value, because the list passed in is gone by the time the save is
    // planted.
    const auto with = [](const std::vector<Planted>& items) {
        return [items](GameData& data) { SetBoard(data, items); };
    };
    const std::vector<Case> cases{
        {"one cell of two", "3_1_3", with({{"4_2", "1_1_1"}})},
        {"nothing that moves", "3_1_3",
         with({{"4_2", "1_1_1", ITEM_STATUS::COBWEBBED}, {"4_3", "1_1_1", ITEM_STATUS::COBWEBBED}})},
        {"no order to serve", "3_1_3", with({{"4_2", "9_1_1"}})},
        {"no room for a drop", "3_1_3",
         [](GameData& data) {
             // The item is placed before the filling, so that it has its cell and the others take
             // what is left.
             SetBoard(data, {{"4_2", "1_2_4"}});
             FillBoard(data);
         }},
        {"nothing to store", "20000000", with({{"4_2", "1_2_4"}})},
        {"an empty inventory", "GetItemFromInventoryTutorial", with({{"4_2", "9_1_1"}})},
        {"no stove", "CookingTutorial", with({{"4_2", "7_1_1"}})},
        {"no room for the stove", "CookingTutorial",
         [](GameData& data) {
             SetBoard(data, {});
             FillBoard(data, 1);
             // Both items wait in the queue while the board is filled, so the lesson cannot count
             // on finding them in a cell.
             data.ListItemInQueue = {MakeItem("8_8_4"), MakeItem("7_1_1")};
         }},
        {"no coin", "204_4_1", with({{"4_2", "9_1_1"}})},
        {"no chest", "107_6_1", with({{"4_2", "9_1_1"}})},
        {"nothing to recharge", "tutorialRecharge", with({{"4_2", "9_1_1"}})},
    };
    for (const Case& each : cases) {
        // Adds the case to any failure below, since all cases share the same lines.
        SCOPED_TRACE(each.what);
        // No tutorial is left due, so the one under test is started by hand.
        PlayWithDue("Merge", 7, {}, each.plant);
        StartTutorial(each.id);
        FollowToEnd();
        ExpectScreenReleased();
        // Ends this game, so that the next round can plant its own save and launch afresh.
        Quit();
    }
}

TEST_F(NoTrapTest, ATutorialStepsAsideForAPopupAndComesBack) {
    PlayWithDue("Merge", 1, {"3_1_3"});
    FollowUntil("tut_merge_first");
    // Puts the popup over the waiting step directly, without a tap that the tutorial could hold
    // back.
    Template("InfoDailyTaskController").Instantiate();
    Wait(5);
    // While the popup is open there is no move to follow, and 4_2 has given up the raised sorting
    // order that would draw it over the popup.
    EXPECT_FALSE(FollowTutorial(*this));
    EXPECT_FALSE(Find("4_2")->sortingOrder);

    Tap("OnHide");
    Wait(1);
    EXPECT_EQ(WaitingTutorialStep(), "tut_merge_first");
    // Reaching the next step shows that the tutorial is playable again and not merely visible.
    FollowUntil("tut_merge_second");
}

TEST_F(NoTrapTest, TheLineOnShowFollowsAChangeOfLanguage) {
    PlayWithDue("Merge", 1, {"3_1_3"});
    FollowUntil("tut_merge_first");
    // Kept from before the change, because a line that stayed in the old language must be told
    // from one that was translated.
    const std::string english = TextOf("DialogLine");
    localization::SetLanguage("DE");
    EXPECT_NE(TextOf("DialogLine"), english);
    // Translate() is called after the change, so it yields the new language without the text being
    // spelled out here.
    EXPECT_EQ(TextOf("DialogLine"), Translate("tut_merge_first"));
}

TEST_F(NoTrapTest, LeavingTheSceneInAPausedStepLetsTimeRunAgain) {
    PlayWithDue("Merge", 4, {"tutorialDoubBubble"}, [](GameData& data) { SetBoard(data, {{"0_0", "1_2_4"}}); });
    SpawnAt("4_3", "209_4_1", ITEM_STATUS::DOUBLE_BUBBLE);
    // Without this the test could pass without having paused anything: the checks below would hold
    // if the lesson had never stopped time.
    ASSERT_TRUE(WaitUntil([] { return Time().TimeScale() == 0; }));

    SceneController::Instance().LoadScene("Decoration", true, true);
    WaitForScene();
    ExpectScreenReleased();
    // A lesson cut short by leaving does not count as done.
    EXPECT_FALSE(Data().IsDoneTutorial("tutorialDoubBubble"));
}

void PointAtNothing(Script& script) {
    using portrait::kChef;
    // Nothing on the board is a "5_1_1", bubble or not.
    script.Show(kChef, "tut_bubble_done").With<TapHereTutorial>("5_1_1");
    // This line offers no way on but the pointer's click. As the pointer finds no item, tut_treat
    // is missing from the expected steps and tut_coin follows directly.
    script.Ask(kChef, "tut_treat").With<CoinTapHereTutorial>("5_1_1").Calls(&CoinTapHereTutorial::OnClickOnItem);
    script.Say(kChef, "tut_coin");
}

void PointAtNoBubble(Script& script) {
    using portrait::kChef;
    // Here the expected list of steps is empty: neither this line nor the tut_coin after it comes
    // to wait for the player.
    script.Show(kChef, "tut_bubble_select").With<BreakDoubleBubbleTutorial>("5_1_1");
    script.Say(kChef, "tut_coin");
}

TEST_F(NoTrapTest, APointerThatFindsNoItemHidesAndTheLessonGoesOn) {
    struct Case {
        const char* id;
        void (*write)(Script&);
        std::vector<std::string> steps;
    };
    // A line whose only way on was the pointer gives way to the next at once.
    for (const Case& lesson : {Case{"PointsAtNothing", &PointAtNothing, {"tut_bubble_done", "tut_coin"}},
                               Case{"PointsAtNoBubble", &PointAtNoBubble, {}}}) {
        PlayWithDue("Merge", 4, {lesson.id}, [](GameData& data) { SetBoard(data, {{"0_0", "1_2_4"}}); });
        // The script has to be registered under its id before StartTutorialOnce() can find it.
        RegisterTutorial(lesson.id, lesson.write);
        // The list lives as long as the test, so the steps of the previous case would otherwise be
        // compared again.
        stepsMet.clear();
        StartTutorialOnce(lesson.id);
        FollowToEnd();
        EXPECT_EQ(stepsMet, lesson.steps) << lesson.id;
        ExpectScreenReleased();
        Kill();
    }
}

// The second bubble appears before the first has been dealt with. The lesson must still be met
// once, and one 209_4_1 is counted at the end although two were spawned.
TEST_F(NoTrapTest, TwoBubblesAreExplainedOnce) {
    PlayWithDue("Merge", 4, {"tutorialDoubBubble"}, [](GameData& data) { SetBoard(data, {{"0_0", "1_2_4"}}); });
    SpawnAt("4_3", "209_4_1", ITEM_STATUS::DOUBLE_BUBBLE);
    SpawnAt("4_4", "209_4_1", ITEM_STATUS::DOUBLE_BUBBLE);
    FollowToEnd();
    EXPECT_THAT(tutorialsMet, ElementsAre("tutorialDoubBubble"));
    EXPECT_EQ(Data().CountItem("209_4_1"), 1);
}

TEST_F(NoTrapTest, ALessonWhoseSubjectHasGoneWhileItWaitedIsDropped) {
    PlayWithDue("Merge", 4, {"204_4_1", "FirstBuyEnergy"}, [](GameData& data) { SetBoard(data, {{"0_0", "1_2_4"}}); });
    SpawnAt("4_3", "204_4_1");
    // Opens the energy panel while the coin's lesson is still to be followed, so that
    // FirstBuyEnergy has to wait its turn.
    TopBarController::OnClickEnergyBtn();
    Wait(1);
    // Closing the panel takes away what the waiting lesson is about; of the two, only tut_coin may
    // then be met.
    Tap("OnHide");
    FollowToEnd();
    EXPECT_THAT(stepsMet, ElementsAre("tut_coin"));
    ExpectScreenReleased();
}

TEST_F(NoTrapTest, TwoTutorialsOfOneLoadAreBothRecordedAndPlayInTurn) {
    // The edit runs before the launch, so both flags are already set when the scene loads.
    PlayWithDue("Decoration", 6, {"ShowPiggyBank", "ShowCollection"}, [](GameData&) {
        prefs::SetInt("CanShowPiggyBank", 1);
        prefs::SetInt("CanShowCollection", 1);
    });
    // Checked before either has been followed: both are recorded on loading, not at their end.
    EXPECT_TRUE(Data().IsDoneTutorial("ShowPiggyBank") && Data().IsDoneTutorial("ShowCollection"));
    FollowToEnd();
    EXPECT_THAT(tutorialsMet, ElementsAre("ShowPiggyBank", "ShowCollection"));
    EXPECT_TRUE(Sees("CollectionPanelController"));
}

TEST_F(NoTrapTest, ACookingLessonWithTwoOfEachLiftsOneEggAndHoldsTheStoves) {
    PlayWithDue("Merge", 7, {"CookingTutorial"}, [](GameData& data) {
        // One 7_1_1 and one 8_8_4 lie on the board and another of each waits in the queue, so the
        // lesson has to choose between two of both.
        SetBoard(data, {{"0_0", "7_1_1"}, {"8_6", "8_8_4"}});
        data.ListItemInQueue = {MakeItem("8_8_4"), MakeItem("7_1_1")};
    });
    FollowUntil("tut_cook_drag");
    std::vector<int> eggOrders;
    // A cell without a sorting order of its own counts as 0, which would fail the comparison
    // below.
    for (const IHolder* cell : GamePlayController::Instance().GetItemHoldersContainItem("7_1_1")) {
        eggOrders.push_back(cell->GetTransform().sortingOrder.value_or(0));
    }
    // The first egg is two above the second, so just one of them stands out.
    EXPECT_THAT(eggOrders, ElementsAre(219, 217));
    // Drags the stove on the board onto the egg; it must stay where it is.
    Drag({"8_6", "0_0"});
    EXPECT_EQ(IdAt("8_6"), "8_8_4");

    FollowUntil("tut_cook_finish");
    // A long pause at the last step must not spoil the dish or add a second: one 9_1_1 is counted
    // at the end.
    Wait(120);
    FollowToEnd();
    EXPECT_EQ(Data().CountItem("9_1_1"), 1);
    ExpectScreenReleased();
}

}  // namespace
}  // namespace plume
