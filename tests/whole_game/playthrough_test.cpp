#include <fmt/format.h>

#include "engine/core/clock.h"
#include "foundation/data/data_controller.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/player.h"

namespace plume {
namespace {

constexpr int kLastLevel = 43;
constexpr int kMostMovesForALevel = 6000;
/// About three bars, with room for unlucky drops.
constexpr int kMostEnergyForALevel = 350;
constexpr int kLevelsBetweenRestarts = 5;

/// What one level took.
struct Effort {
    double minutesPlayed = 0;
    double minutesAway = 0;
    int energy = 0;
    int waitsForEnergy = 0;
    int coins = 0;
};

class Playthrough : public GameTest {
protected:
    Effort PlayLevel(int level) {
        Player player(*this);
        const double start = Time().LocalNow();
        const int coins = Data().Gold();
        for (int moves = 0; Data().Level() == level && moves < kMostMovesForALevel; ++moves) player.Move();
        return {.minutesPlayed = (Time().LocalNow() - start - player.secondsAway) / 60,
                .minutesAway = player.secondsAway / 60,
                .energy = player.energySpent,
                .waitsForEnergy = player.waitsForEnergy,
                .coins = Data().Gold() - coins};
    }
};

TEST_F(Playthrough, ReachesTheLastLevelByTouchWithoutBuyingAnything) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "too long under the sanitizers";
#endif
    Launch();
    WaitForScene();
    fmt::print("level  minutes played  minutes away  energy  waits for energy  coins\n");
    for (int level = 1; level < kLastLevel; ++level) {
        const Effort effort = PlayLevel(level);
        fmt::print("{:5}  {:14.1f}  {:12.0f}  {:6}  {:16}  {:5}\n", level, effort.minutesPlayed, effort.minutesAway,
                   effort.energy, effort.waitsForEnergy, effort.coins);
        ASSERT_EQ(Data().Level(), level + 1) << "stuck";
        EXPECT_TRUE(level > 3 || effort.waitsForEnergy == 0) << "the opening ran out of energy at level " << level;
        EXPECT_LE(effort.energy, kMostEnergyForALevel) << "at level " << level;
        if (level % kLevelsBetweenRestarts == 0) {
            Restart();
            WaitForScene();
            ASSERT_EQ(Data().Level(), level + 1) << "the restart lost a level";
        }
    }
}

}  // namespace
}  // namespace plume
