/*
 * Plays the opening tutorial step by step and records the most draw calls that a step's overlay
 * adds to the board.
 */
#include <stdexcept>

#include "app/game.h"
#include "bench/support/figures.h"
#include "tests/support/game/tutorials.h"
#include "tutorials/tutorial.h"

namespace plume::bench {
namespace {

/// Each step of the opening is drawn with its overlay and without.
void Tutorials() {
    const TemporaryFolder folder;
    Driver driver(Options(folder), &StartGame);
    driver.Launch();
    int mostAdded = 0;
    std::string step;
    // The step starts empty and is read inside the loop, so the closing step is measured and
    // followed too.
    while (step != "tut_order_chain") {
        if (!driver.WaitUntil([] { return !WaitingTutorialStep().empty(); })) throw std::runtime_error("no step came");
        step = WaitingTutorialStep();
        const int with = MeasureFrames(driver, 20).drawCalls;
        Node& root = Tutorial::Current()->node();
        // Hidden for one frame: 34 calls with it and 28 without would count as 6.
        root.alpha = 0;
        mostAdded = std::max(mostAdded, with - MeasureFrames(driver, 1).drawCalls);
        root.alpha = 1;
        FollowTutorial(driver);
    }
    AtMost("tutorials: draw calls that a step adds", mostAdded, 10);
}

const bool kTutorials = Register("Tutorials", &Tutorials);

}  // namespace
}  // namespace plume::bench
