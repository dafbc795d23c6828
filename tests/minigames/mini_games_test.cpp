/*
 * Plays the mini games through the hub as a player does, by taps and drags, and checks wins, lost
 * attempts, reward boxes and replays. A test opens the hub at a player level, enters a card, and
 * then either solves it or spoils it on purpose. Solve works out which of the two games is on
 * screen. Several tests wait 1.6 seconds after a loss, by which time the level has been laid out
 * again and references to its old objects are empty.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "minigames/drawing/draw_game_controller.h"
#include "minigames/hub/mini_game_panel_controller.h"
#include "minigames/matching/match_game_controller.h"
#include "tests/support/game/ads.h"
#include "tests/support/game/mini_game_solver.h"
#include "tests/support/game/restaurant_test.h"

namespace plume {
namespace {

class MiniGames : public RestaurantTest {
protected:
    static constexpr int kLevelWithEverythingOpen = 28;

    void OpenHub(int playerLevel, int levelsWon = 0) {
        PlayRestaurant(playerLevel, [=](GameData&) {
            // Marks lvl_1 up to this number as won, in the normal list only.
            for (int level = 1; level <= levelsWon; ++level) MiniGameController::SetLevelNormalData(CardName(level));
        });
        Tap("OnClickOpenMiniGamePopup");
        Wait(0.5);
    }

    /// Scrolls to an entry of the hub and presses one of its buttons.
    void Press(const std::string& entry, const std::string& button) {
        const auto& hub = *FindByType<MiniGamePanelController>();
        Node& card = *hub.tfContent->Find(entry);
        // Scrolling moves the card, so the button's position is read only after this.
        hub.scroll->Reveal(card, false);
        TapAt(card.Find(button)->CanvasPosition());
    }

    void Enter(const std::string& card) {
        Press(card, "OnClick_Play");
        WaitForScene();
        Wait(1.3);
    }

    void Join(size_t left, size_t right) {
        const auto& game = *FindByType<MatchGameController>();
        DragThrough(
            {game.listOMGLeft[left]->node().CanvasPosition(), game.listOMGRight[right]->node().CanvasPosition()});
    }

    void Solve() {
        // A drawing figure takes one stroke through all its paths. With no figure in the scene it
        // is the matching game, where the right partner of left entry k has the same index k.
        if (const auto* figure = FindByType<PathReader>()) return DragThrough(FindStroke(*figure));
        for (size_t k = 0; k < FindByType<MatchGameController>()->listOMGLeft.size(); ++k) Join(k, k);
    }

    static bool HasWon(int level) { return MiniGameController::GetLevelNormalData(CardName(level)); }
};
using MiniGameShots = MiniGames;

TEST_F(MiniGames, EveryShippedLevelCanBeSolvedByDragging) {
    OpenHub(kLevelWithEverythingOpen);
    int solved = 0;
    for (const TypeOfMiniGame list : {TypeOfMiniGame::normal, TypeOfMiniGame::challenge}) {
        for (const MiniLevelData& card : MiniGameController::Instance().Levels(list)) {
            if (card.type == MiniLevelType::reward) continue;
            // The hub is opened anew after each win, so the challenge list has to be chosen again
            // for each of its cards.
            if (list == TypeOfMiniGame::challenge) Tap("OnClick_ChallengeMode");
            Enter(card.name);
            // Shows that the win found below comes from Solve and was not there before.
            EXPECT_FALSE(MiniGameController::IsWon(list, card.name));
            Solve();
            ASSERT_TRUE(MiniGameController::IsWon(list, card.name))
                << card.name << " of list " << static_cast<int>(list);
            ++solved;
            Tap("OnClick_NextLevel");
            WaitForScene();
            ASSERT_TRUE(WaitUntil([] { return FindByType<MiniGamePanelController>() != nullptr; }, 2))
                << "the hub opens again after " << card.name;
            Wait(0.5);
        }
    }
    // Without this count, lists that loaded empty would pass.
    EXPECT_EQ(solved, 30);
}

TEST_F(MiniGames, LiftingTheFingerLosesTheFigureAndASecondFingerDoesNothing) {
    OpenHub(5);
    Enter("lvl_2");
    const Ref<PathReader> first = FindByType<PathReader>();
    const std::vector<Vec2> stroke = FindStroke(*first);
    TheInput().Press(0, stroke[0]);
    TheInput().Move(0, stroke[4]);
    const size_t traced = first->numberI;
    TheInput().Press(1, {400, -800});
    TheInput().Move(1, stroke[6]);
    TheInput().Release(1, stroke[6]);
    EXPECT_EQ(first->numberI, traced);
    // Despite its name this flag is false during the first stroke and true once the finger has
    // lifted. Here it shows that the second finger's release did not end the attempt.
    EXPECT_FALSE(first->isStarted);

    TheInput().Release(0, stroke[6]);
    EXPECT_TRUE(first->isStarted);
    // This drag begins at stroke[0], while the marker stayed where the first finger had got to, so
    // it does not count.
    DragThrough(stroke);
    EXPECT_FALSE(HasWon(2)) << "a lost attempt is carried on only from its marker";
    Wait(1.6);
    EXPECT_FALSE(first);
    Solve();
    EXPECT_TRUE(HasWon(2));
}

TEST_F(MiniGames, AfterALiftOnlyATouchOnTheMarkerCarriesTheFigureOnAndAWinInTimeStays) {
    OpenHub(5);
    Enter("lvl_2");
    const Ref<PathReader> figure = FindByType<PathReader>();
    const std::vector<Vec2> stroke = FindStroke(*figure);
    // Seven points, stroke[0] to stroke[6], and then the finger lifts: the marker stays at
    // stroke[6].
    DragThrough({stroke.begin(), stroke.begin() + 7});
    ASSERT_TRUE(figure->isStarted);
    const Vec2 marker = figure->marker->node().CanvasPosition();
    EXPECT_EQ(marker, stroke[6]);

    // A touch 32 units to the side misses the marker, while the one 26 units above it, with which
    // the next drag begins, takes hold and carries the line on from stroke[7].
    TheInput().Press(0, marker + Vec2{32, 0});
    EXPECT_FALSE(figure->isLineStarted) << "beside the marker";
    TheInput().Release(0, marker + Vec2{32, 0});
    std::vector<Vec2> rest{marker + Vec2{0, 26}};
    rest.insert(rest.end(), stroke.begin() + 7, stroke.end());
    DragThrough(rest);
    EXPECT_TRUE(HasWon(2));
    Wait(2);
    EXPECT_TRUE(figure) << "a figure won before its rebuild stays";
}

TEST_F(MiniGames, GoingHomeWhileALostFigureWaitsForItsRebuildDoesNoHarm) {
    OpenHub(5);
    Enter("lvl_2");
    const std::vector<Vec2> stroke = FindStroke(*FindByType<PathReader>());
    DragThrough({stroke[0], stroke[4]});
    Tap("OnClick_GoHome");
    WaitForScene();
    // Long enough for the rebuild of the lost figure to fall due after its scene is gone.
    Wait(2);
    EXPECT_EQ(scenes::ActiveName(), "Decoration");
    EXPECT_EQ(FindByType<PathReader>(Search::All), nullptr);
    EXPECT_FALSE(HasWon(2));
}

TEST_F(MiniGames, PairsCanBeRemadeAndAWrongOneStartsTheLevelAgain) {
    OpenHub(5);
    Enter("lvl_1");
    const Ref<MatchGameController> game = FindByType<MatchGameController>();
    Join(0, 0);
    // Right entry 0 can have one partner, so this takes it away from left entry 0. The board is
    // judged once all three pairs are joined: 1-0 and 0-1 are wrong and 2-2 is right, hence the
    // red and the green line.
    Join(1, 0);
    EXPECT_FALSE(game->listOMGLeft[0]->isConnect || game->listOMGLeft[0]->isRight);
    Join(0, 1);
    Join(2, 2);
    EXPECT_EQ(game->listOMGLeft[0]->lineRenderer->startColor, (Color{1, 0, 0}));
    EXPECT_EQ(game->listOMGLeft[2]->lineRenderer->startColor, (Color{0, 1, 0}));
    Wait(1.6);
    EXPECT_FALSE(game->listOMGLeft[2]->isConnect);

    // Three wrong pairs once more, and home at once, while the new layout is still to come.
    Join(0, 1);
    Join(1, 2);
    Join(2, 0);
    Tap("OnClick_GoHome");
    WaitForScene();
    EXPECT_EQ(scenes::ActiveName(), "Decoration");
    EXPECT_FALSE(HasWon(1));
}

TEST_F(MiniGames, ALostBoardTakesTouchesUntilItIsLaidOutAgainButCannotBeWon) {
    OpenHub(5);
    Enter("lvl_1");
    const Ref<MatchGameController> game = FindByType<MatchGameController>();
    Join(0, 1);
    Join(1, 0);
    Join(2, 2);
    const Ref<ObjectMatchingGame> first = game->listOMGLeft[0];
    // With 2-2 still joined, these two make all three pairs right, yet the board was lost at its
    // third pair and gives no win until it is laid out again.
    Join(0, 0);
    Join(1, 1);
    EXPECT_TRUE(first->isConnect && first->isRight) << "touches go on";
    EXPECT_FALSE(HasWon(1));
    Wait(1.6);
    EXPECT_FALSE(first) << "laid out again";
    EXPECT_FALSE(HasWon(1));
    Solve();
    EXPECT_TRUE(HasWon(1));
    Join(0, 1);
    EXPECT_TRUE(game->listOMGLeft[0]->isConnect) << "touches go on after a win too";
}

TEST_F(MiniGames, ABoxPaysOnceAndTheRewardsSurviveAKill) {
    OpenHub(10, 8);
    const int coins = Data().Gold();
    const int queued = Data().CountItemInQueue();
    // Levels 6 to 8 of this box's 6 to 10 are won, three of five or 60%, so the press must pay
    // nothing. All of levels 1 to 5 are won, and the second press on that box must add nothing
    // either.
    Press("box_6_10", "OnClick_ClaimReward");
    EXPECT_THAT(TextOf("box_6_10"), testing::HasSubstr("60%"));
    Press("box_1_5", "OnClick_ClaimReward");
    Press("box_1_5", "OnClick_ClaimReward");
    // The kill follows the claim directly, so the rewards are found again only if claiming them
    // has already saved them.
    Kill();
    Launch();
    EXPECT_TRUE(MiniGameController::IsClaimNormalReward("box_1_5"));
    EXPECT_FALSE(MiniGameController::IsClaimNormalReward("box_6_10") ||
                 MiniGameController::IsClaimChallengeReward("box_1_5"));
    EXPECT_EQ(Data().Gold(), coins + 40);
    // Stops the test here if the count is wrong, since the next line reads the last item and needs
    // one to exist.
    ASSERT_EQ(Data().CountItemInQueue(), queued + 1);
    EXPECT_EQ(Data().GetGameData().ListItemInQueue.back()->ID, "209_4_1") << "the first lucky gift";
}

TEST_F(MiniGames, AWonLevelIsPlayedAgainOnlyAfterAWholeVideo) {
    OpenHub(5, 1);
    Press("lvl_1", "OnClick_PlayWithAds");
    // A video broken off leaves the player in the hub; only the one watched to its end opens the
    // level.
    AbandonVideo(*this);
    Wait(2);
    EXPECT_EQ(scenes::ActiveName(), "Decoration");
    Press("lvl_1", "OnClick_PlayWithAds");
    WatchVideo(*this);
    WaitForScene();
    EXPECT_EQ(scenes::ActiveName(), "EmojiScene");
}

TEST_F(MiniGames, MalformedEntriesAreLeftOut) {
    Launch();
    // Two of the eight rows are kept. The others fail for a missing number, a number that is no
    // number, level 0, a box with one bound, a box whose bounds run backwards, and a type of 7;
    // all six are logged alike.
    const auto rows = ParseLevelList(R"([{"name": "lvl_1"}, {"name": "lvl"}, {"name": "lvl_x"}, {"name": "lvl_0"},
        {"name": "box_1_5", "type": 2}, {"name": "box_5", "type": 2}, {"name": "box_5_1", "type": 2},
        {"name": "lvl_2", "type": 7}])");
    EXPECT_THAT(rows, testing::ElementsAre(testing::Field(&MiniLevelData::name, "lvl_1"),
                                           testing::Field(&MiniLevelData::name, "box_1_5")));
    EXPECT_EQ(Logged("malformed name").size(), 6);
}

TEST_F(MiniGameShots, TheHubAndTheMatchingGame) {
    OpenHub(9, 6);
    FindByType<MiniGamePanelController>()->scroll->ScrollTo(260, false);
    Shoot("mini_games_hub");
    Enter("lvl_9");
    Join(0, 0);
    Join(2, 2);
    Shoot("mini_games_matching");
    Solve();
    Wait(0.6);
    Shoot("mini_games_matching_won");
}

TEST_F(MiniGameShots, TheDrawingGame) {
    OpenHub(kLevelWithEverythingOpen);
    Tap("OnClick_ChallengeMode");
    Enter("lvl_10");
    const std::vector<Vec2> stroke = FindStroke(*FindByType<PathReader>());
    TheInput().Press(0, stroke[0]);
    // The finger stays down at stroke[38] for the first picture, and lifting it there loses the
    // figure for the second. The stroke must have at least 39 points.
    for (size_t i = 1; i < 39; ++i) TheInput().Move(0, stroke[i]);
    Wait(0.3);
    Shoot("mini_games_drawing");
    TheInput().Release(0, stroke[38]);
    Wait(0.6);
    Shoot("mini_games_drawing_lost");
}

}  // namespace
}  // namespace plume
