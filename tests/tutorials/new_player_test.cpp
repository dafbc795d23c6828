/*
 * Plays the game from its first launch with an automatic player and checks which tutorials come,
 * in what order, and which onboarding steps are reported. The player's tutorial hook leads to
 * Follow(), which checks the layout of a step and fills tutorialsMet and stepsMet before it acts.
 * One test follows the whole way to level 8, two repeat the opening on other screen sizes, and a
 * parameterised one kills the game in the middle of a tutorial and launches it again.
 */
#include <gmock/gmock.h>

#include "foundation/data/data_controller.h"
#include "tests/support/game/player.h"
#include "tests/support/game/tutorials.h"
#include "tests/tutorials/tutorial_test.h"
#include "tutorials/tutorial.h"

namespace plume {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class NewPlayerTest : public TutorialTest {
protected:
    // The hook captures this fixture, which owns the player, so the two live equally long. Without
    // it the player's moves would leave tutorialsMet and stepsMet empty.
    NewPlayerTest() {
        player_.followTutorial = [this] { return Follow(); };
    }

    // The condition is asked before each move, so nothing is played if it already holds. After
    // 8000 moves the failure names the level and the waiting step. That ASSERT leaves this
    // function alone, so a test that must stop there wraps the call in ASSERT_NO_FATAL_FAILURE.
    void PlayUntil(const std::function<bool()>& isThere) {
        for (int moves = 0; !isThere(); ++moves) {
            ASSERT_LT(moves, 8000) << "stuck at level " << Data().Level() << " " << WaitingTutorialStep();
            player_.Move();
        }
    }

    void PlayUntilLevel(int level) {
        PlayUntil([level] { return Data().Level() >= level; });
    }

    // Plants nothing, so the game starts from whatever save there is. KilledPlayerTest calls it a
    // second time to launch again after Kill().
    void StartNewGame() {
        Launch();
        WaitForScene();
    }

private:
    Player player_{*this};
};

using NewPlayerShots = NewPlayerTest;

TEST_F(NewPlayerShots, EachTutorialOnTheWayToLevelEightComesOnceAndTheReportsInOrder) {
    shootsSteps = true;
    StartNewGame();
    ASSERT_NO_FATAL_FAILURE(PlayUntilLevel(8));
    // The daily orders wait for the visit to the board that follows the cooking lesson.
    ASSERT_NO_FATAL_FAILURE(PlayUntil([this] { return stepsMet.back() == "tut_daily_clock"; }));

    // Works on a copy: the tutorials that depend on chance are taken out first, so that the rest
    // can be compared in strict order.
    std::vector<std::string> byLevel = tutorialsMet;
    for (const char* byChance :
         {"204_4_1", "202_4_5", "tutorialDoubBubble", "tutorialRecharge", "20000000", "FirstBuyEnergy"}) {
        // std::erase returns how many it removed. Zero or one is fine; a tutorial met twice gives
        // 2 and fails.
        EXPECT_LE(std::erase(byLevel, byChance), 1) << byChance;
    }
    EXPECT_THAT(byLevel,
                ElementsAre("10000000", "3_1_3", "Story_2", "11100000", "TutShowOrderInfo",
                            "GetItemFromInventoryTutorial", "FakeCustomerTutorial", "ShowCollection", "ShopTutorial",
                            "ShowPiggyBank", "ShowDailyMission", "CookingTutorial", "tut_dailyTask_2"));
    // Neither the order nor further steps matter here; the listed ones must have been among those
    // met.
    EXPECT_THAT(stepsMet, IsSupersetOf({"tut_welcome_play", "tut_merge_level_up", "tut_renovated_play",
                                        "tut_order_chain", "tut_basket_close", "tut_builder_level_up", "tut_shop_close",
                                        "tut_piggy_close", "tut_missions_chests", "tut_cook_done"}));
    // The thirteenth belongs to a tutorial of level 2.
    EXPECT_THAT(Reports(),
                ElementsAre("1_game_start", "2_click_renovate", "3_merge_1stItem", "4_tap_fridge", "5_order_level1",
                            "6_claim_level1", "7_backmerge_level2", "8_storagebox_try", "13_taporder_level2",
                            "9_1storder_level2", "10_2ndorder_level2", "11_claim_level2", "12_takeitem_level2",
                            "14_1storder_level3", "15_2ndorder_level3", "16_3rdorder_level3", "17_4thorder_level3",
                            "18_claim_level3"));
}

TEST_F(NewPlayerTest, TheOpeningFitsATallPhone) {
    // Set before the launch, so that the game starts with this size. Follow() then checks at each
    // new step that the dialog and the framed targets fit the screen.
    options.screenSize = {1080, 2340};
    StartNewGame();
    PlayUntilLevel(4);
    // The same eighteen reports as in the long test above, whose last one belongs to level 3.
    EXPECT_EQ(Reports().size(), 18);
}

TEST_F(NewPlayerTest, TheOpeningFitsATablet) {
    options.screenSize = {1536, 2048};
    StartNewGame();
    PlayUntilLevel(4);
    EXPECT_EQ(Reports().size(), 18);
}

class KilledPlayerTest : public NewPlayerTest, public testing::WithParamInterface<const char*> {};

TEST_P(KilledPlayerTest, PlaysOnAfterARestart) {
    StartNewGame();
    // FollowUntil() does not record what it meets, so tutorialsMet is still empty at the kill and
    // later holds just what came after the restart.
    ASSERT_NO_FATAL_FAILURE(FollowUntil(GetParam()));
    // A copy, because the tutorial does not outlast the game that is killed next.
    const std::string interrupted = Tutorial::Current()->id;
    Kill();
    StartNewGame();
    PlayUntilLevel(3);
    EXPECT_THAT(tutorialsMet, testing::Not(testing::Contains(interrupted)));
}

// FollowUntil() follows tutorials but does not play the board by itself, so a step listed here
// must be reachable from a new game through tutorials alone.
INSTANTIATE_TEST_SUITE_P(AtStep, KilledPlayerTest,
                         testing::Values("tut_welcome_letter", "tut_welcome_play", "tut_merge_first",
                                         "tut_merge_second", "tut_merge_third", "tut_merge_fridge", "tut_merge_berries",
                                         "tut_merge_cherries", "tut_merge_serve", "tut_merge_level",
                                         "tut_merge_level_up", "tut_renovated_counter", "tut_renovated_keep",
                                         "tut_renovated_play", "tut_queue_take", "tut_queue_store", "tut_queue_done",
                                         "tut_order_tap", "tut_order_chain"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace plume
