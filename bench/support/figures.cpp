/*
 * Counts allocations, times work and collects the results as rows that are checked against
 * budgets. Benchmarks register themselves from static initialisers in their own files, so they are
 * known before main starts. Main then either runs one scenario named by the environment and waits,
 * or runs the benchmarks and prints the rows they added.
 */
#include "bench/support/figures.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <new>
#include <string>

#include "engine/platform/command_line.h"
#include "engine/platform/window.h"

namespace {

// One count for each thread, so what other threads allocate during a measured frame does not show
// in it.
thread_local long allocationCount = 0;

}  // namespace

// The library's default array form calls this one too, so arrays are counted. At least one byte is
// requested because malloc may answer a size of zero with null, which would be taken here for
// running out of memory.
void* operator new(size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

namespace plume::bench {
namespace {

struct Figure {
    std::string what;
    double value;
    std::string budget;
    std::string unit;
    bool isMet;
};

std::vector<Figure> figures;

// The clock decides what counts: processor time of a thread or process, or time on the wall. Two
// seconds and 500,000 nanoseconds read as 2000.5.
double Milliseconds(clockid_t clock, const std::function<void()>& work) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

template <class T>
T MedianOf(std::vector<T> values) {
    // Sorts its own copy, so the caller's values keep their order. An even count gives the upper
    // of the middle two: of four values, the third. No values at all makes the access below throw.
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

// A missed budget marks its row and leaves the exit status of the process alone.
void PrintTable() {
    fmt::print("\n{:<72} {:>10} {:>10}\n", "figure", "measured", "budget");
    for (const Figure& figure : figures) {
        fmt::print("{:<72} {:>10.4g} {:>10} {:<3} {}\n", figure.what, figure.value, figure.budget, figure.unit,
                   figure.isMet ? "" : "MISSED");
    }
}

}  // namespace

std::map<std::string, void (*)()>& Scenarios() {
    // Built on first use, so a scenario can be registered from another file's static initialiser,
    // whatever order those files are initialised in.
    static std::map<std::string, void (*)()> scenarios;
    return scenarios;
}

bool RegisterScenario(const char* name, void (*run)()) {
    // A name that is already taken keeps its first function, and the result is then false.
    return Scenarios().emplace(name, run).second;
}

bool Register(const char* name, void (*measure)()) {
    const auto once = [measure](benchmark::State& state) {
        while (state.KeepRunning()) measure();
    };
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library keeps it
    return benchmark::RegisterBenchmark(name, once)->Iterations(1)->Unit(benchmark::kSecond) != nullptr;
}

void AtMost(const std::string& what, double value, double budget, const std::string& unit) {
    // A value equal to the budget meets it.
    figures.push_back({what, value, fmt::format("<= {}", budget), unit, value <= budget});
}

void AtLeast(const std::string& what, double value, double budget, const std::string& unit) {
    figures.push_back({what, value, fmt::format(">= {}", budget), unit, value >= budget});
}

long Allocations() {
    return allocationCount;
}

double WorkMilliseconds(const std::function<void()>& work) {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID, work);
}

double WallMilliseconds(const std::function<void()>& work) {
    return Milliseconds(CLOCK_MONOTONIC, work);
}

double ProcessMilliseconds(const std::function<void()>& work) {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID, work);
}

// Needs at least one run, since the median of nothing throws.
double Median(int runs, const std::function<double()>& measure) {
    std::vector<double> values(runs);
    std::ranges::generate(values, measure);
    return MedianOf(values);
}

FrameCost MeasureFrames(Driver& driver, int frames, const std::function<void(int)>& beforeEach) {
    Renderer& renderer = driver.GetWindow().GetRenderer();
    // Loading textures and rendering glyphs for the first time is not the cost of a frame.
    renderer.Prepare();
    renderer.Prepare();
    FrameCost cost;
    // Sized before the loop, so storing the results allocates nothing while frames are counted.
    // There must be at least one frame.
    std::vector<double> times(frames);
    std::vector<long> allocations(frames);
    for (int frame = 0; frame < frames; ++frame) {
        times[frame] = WorkMilliseconds([&] {
            const long before = Allocations();
            // Runs inside both the timing and the count, so opening a panel or moving a finger
            // here is charged to the frame.
            if (beforeEach) beforeEach(frame);
            driver.GetApp().Step(Driver::kFrameSeconds);
            renderer.Prepare();
            allocations[frame] = Allocations() - before;
        });
        cost.allocations += allocations[frame];
        // The largest number of any frame, where the time and the allocations are also given as
        // medians.
        cost.drawCalls = std::max(cost.drawCalls, static_cast<int>(renderer.DrawCalls().size()));
    }
    cost.medianMilliseconds = MedianOf(times);
    cost.worstMilliseconds = std::ranges::max(times);
    cost.medianAllocations = MedianOf(allocations);
    return cost;
}

void SubmitBare(Window& window) {
    SDL_RenderClear(&window.Card());
    for (const auto& [texture, batch] : window.GetRenderer().DrawCalls()) {
        // The cast relies on a batch's vertices having the same memory layout as SDL_Vertex.
        SDL_RenderGeometry(&window.Card(), texture, reinterpret_cast<const SDL_Vertex*>(batch->vertices.data()),
                           static_cast<int>(batch->vertices.size()), batch->indices.data(),
                           static_cast<int>(batch->indices.size()));
    }
    SDL_RenderPresent(&window.Card());
}

void WaitForCard(Window& window) {
    // Reading a pixel back waits for the card to finish.
    uint32_t pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(&window.Card(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

AppOptions Options(const TemporaryFolder& folder) {
    return {.dataFolder = folder.Path(),
            .screenSize = {1080, 1920},
            .seed = 1,
            .now = ParseLocalTime("2026-03-10T09:00:00")};
}

}  // namespace plume::bench

int main(int argc, char** argv) {
    // Set before either path, so it holds for scenarios and benchmarks alike.
    plume::log::SetPrintLevel(plume::log::Level::Defect);
    // A scenario runs once, and the process then waits to be measured and ended.
    if (const char* scenario = std::getenv(plume::bench::kScenarioVariable)) {
        const auto found = plume::bench::Scenarios().find(scenario);
        if (found == plume::bench::Scenarios().end()) return 1;
        std::fputs("The first frame is on the screen\n", stderr);
        found->second();
        std::fputs("The scenario is done\n", stderr);
        // A handled signal ends pause, so the loop puts the process back to waiting until it is
        // ended from outside.
        for (;;) pause();
    }
    // Takes the library's own flags out of the arguments first; what is left over is then reported
    // as unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Comes last because the rows are added while the benchmarks run.
    plume::bench::PrintTable();
}
