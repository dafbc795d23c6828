#pragma once

#include <functional>
#include <string>

#include "tests/support/driver.h"
#include "tests/support/temporary_folder.h"

namespace plume {
class Window;
}

/// Measuring, and the table of figures against their budgets that `./dev bench` ends with.
namespace plume::bench {

/// Registers a function that takes measurements and reports them: `const bool kBoard = Register("Board", &Board);`
bool Register(const char* name, void (*measure)());

/// Registers a scenario that runs in a process of its own, started by `RunScenario`, for the memory that it takes.
bool RegisterScenario(const char* name, void (*run)());
/// The environment variable that names the scenario for such a process.
inline constexpr const char* kScenarioVariable = "PLUME_BENCH_SCENARIO";

/// Adds a row to the table.
void AtMost(const std::string& what, double value, double budget, const std::string& unit = "");
void AtLeast(const std::string& what, double value, double budget, const std::string& unit = "");

/// How many times this thread has allocated with `new` so far.
long Allocations();
/// The processor time that this thread spends on `work`, so that waits for the disk are left out.
double WorkMilliseconds(const std::function<void()>& work);
double WallMilliseconds(const std::function<void()>& work);
/// The processor time of all the program's threads, the graphics driver's included.
double ProcessMilliseconds(const std::function<void()>& work);
/// The median of several runs of `measure`.
double Median(int runs, const std::function<double()>& measure);

struct FrameCost {
    /// The game's own work: the frame's logic and its batches, without the graphics card.
    double medianMilliseconds = 0;
    double worstMilliseconds = 0;
    int drawCalls = 0;
    /// In the median frame, and in all frames together.
    long medianAllocations = 0;
    long allocations = 0;
};
/// Runs and batches that many frames, calling `beforeEach` with the frame's number as a part of each.
FrameCost MeasureFrames(Driver& driver, int frames, const std::function<void(int)>& beforeEach = {});

/// What SDL alone needs to draw the vertices of the last frame.
void SubmitBare(Window& window);
/// Returns once the graphics card has finished what it was given.
void WaitForCard(Window& window);

/// A phone's screen, a fixed seed and a fixed morning, in that folder.
AppOptions Options(const TemporaryFolder& folder);

}  // namespace plume::bench
