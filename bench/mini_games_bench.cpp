/*
 * Plays one drawing level through simulated touches and checks the median cost of a frame while
 * the figure is traced.
 */
#include "app/game.h"
#include "bench/support/figures.h"
#include "engine/input/input.h"
#include "minigames/drawing/draw_game_controller.h"
#include "tests/support/game/mini_game_solver.h"

namespace plume::bench {
namespace {

void MiniGames() {
    const TemporaryFolder folder;
    Driver driver(Options(folder), &StartGame);
    driver.Launch();
    // The figure with the most paths.
    MiniGameController::Instance().currentTypeOfMiniGame = TypeOfMiniGame::challenge;
    // Type and level are chosen before DrawScene is loaded.
    MiniGameController::Instance().currentLevel = 10;
    scenes::Load("DrawScene");
    driver.Wait(1.5);

    // The stroke comes from the PathReader in the loaded scene, hence the wait above.
    const std::vector<Vec2> stroke = FindStroke(*FindByType<PathReader>());
    TheInput().Press(0, stroke.front());
    // One frame per point, so the whole stroke is measured.
    const FrameCost cost =
        MeasureFrames(driver, static_cast<int>(stroke.size()), [&](int frame) { TheInput().Move(0, stroke[frame]); });
    AtMost("mini-games: a frame of tracing the largest figure", cost.medianMilliseconds, 1, "ms");
}

const bool kRegistered = Register("MiniGames", &MiniGames);

}  // namespace
}  // namespace plume::bench
