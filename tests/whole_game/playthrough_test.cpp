#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/clock.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/item_id.h"
#include "restaurant/state/decoration_data_controller.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/player.h"

namespace plume {
namespace {

constexpr int kLastLevel = 43;
constexpr int kMostMovesForALevel = 6000;
/// About three bars, with room for unlucky drops.
constexpr int kMostEnergyForALevel = 350;
constexpr int kLevelsBetweenRestarts = 5;
/// The opening: its levels never run dry, and take about five minutes in all.
constexpr int kOpeningLevels = 3;
constexpr double kFewestOpeningMinutes = 3;
constexpr double kMostOpeningMinutes = 8;
/// The bar first runs dry, and the player first has to come back later, in the first hour.
constexpr int kEarliestFirstWait = 5;
constexpr int kLatestFirstWait = 7;
/// The coins buy about one extra skin, the piece's second, every other level; the player buys nothing else.
constexpr int kLevelsPerExtraSkin = 2;
constexpr double kFewestSkinsPerExpected = 0.75;
constexpr double kMostSkinsPerExpected = 2.5;

/// What one level took.
struct Effort {
    double minutesPlayed = 0;
    double minutesAway = 0;
    int energy = 0;
    int waitsForEnergy = 0;
    int coins = 0;
};

/// The price of the second skin of the piece that `level` renovates.
int ExtraSkinPrice(int level) {
    const int piece = ItemId::Of(Data().GetPlayerLevelData(level)->FunitureID).kind;
    return Decorations().GetDecorationData(piece).skinPrices.at(2);
}

class Playthrough : public GameTest {
protected:
    Playthrough() {
        if (const char* seed = std::getenv("PLUME_SEED")) options.seed = static_cast<unsigned>(std::atol(seed));
    }

    Effort PlayLevel(int level) {
        Player player(*this);
        player.atAPersonsPace = true;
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
    double openingMinutes = 0;
    int firstWait = 0;
    int extraSkins = 0;
    fmt::print("level  minutes played  minutes away  energy  waits for energy  coins\n");
    for (int level = 1; level < kLastLevel; ++level) {
        const Effort effort = PlayLevel(level);
        fmt::print("{:5}  {:14.1f}  {:12.0f}  {:6}  {:16}  {:5}\n", level, effort.minutesPlayed, effort.minutesAway,
                   effort.energy, effort.waitsForEnergy, effort.coins);
        ASSERT_EQ(Data().Level(), level + 1) << "stuck";
        if (level <= kOpeningLevels) {
            openingMinutes += effort.minutesPlayed;
            EXPECT_EQ(effort.waitsForEnergy, 0) << "the opening ran out of energy at level " << level;
        }
        if (firstWait == 0 && effort.waitsForEnergy > 0) firstWait = level;
        EXPECT_LE(effort.energy, kMostEnergyForALevel) << "at level " << level;

        if (level % kLevelsPerExtraSkin == 0) {
            extraSkins += ExtraSkinPrice(level);
            const int coins = Data().Gold();
            EXPECT_GE(coins, kFewestSkinsPerExpected * extraSkins) << "too few coins for an extra skin by " << level;
            EXPECT_LE(coins, kMostSkinsPerExpected * extraSkins) << "coins to spare by level " << level;
        }
        if (level % kLevelsBetweenRestarts == 0) {
            Restart();
            WaitForScene();
            ASSERT_EQ(Data().Level(), level + 1) << "the restart lost a level";
        }
    }
    EXPECT_GE(openingMinutes, kFewestOpeningMinutes);
    EXPECT_LE(openingMinutes, kMostOpeningMinutes);
    EXPECT_GE(firstWait, kEarliestFirstWait) << "the first wait for energy";
    EXPECT_LE(firstWait, kLatestFirstWait) << "the first wait for energy";
}

}  // namespace
}  // namespace plume
