#include <fmt/format.h>

#include <poll.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "app/game.h"
#include "bench/support/figures.h"
#include "engine/platform/assets.h"
#include "engine/platform/window.h"
#include "foundation/data/data_controller.h"
#include "foundation/scenes/scene_controller.h"
#include "restaurant/world/camera_furniture_focus.h"
#include "restaurant/world/world_layout.h"
#include "tests/support/game/restaurant.h"

namespace plume::bench {
namespace {

/// Long enough for the splash screen to give way to the restaurant.
constexpr std::chrono::seconds kRunningTime{10};
constexpr int kLastLevel = 43;
constexpr Vec2 kDefaultScreen{540, 960};
constexpr Vec2 kTallScreen{1080, 2340};

struct Run {
    double firstFrameMilliseconds = 0;
    double peakMegabytes = 0;
};

double PeakMegabytes(int process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the program has ended by itself");
}

/// Reads the program's output until a line holds `text`, or until `end`.
bool AwaitLine(FILE& output, std::string_view text, std::chrono::steady_clock::time_point end) {
    pollfd ready{.fd = fileno(&output), .events = POLLIN, .revents = 0};
    for (char line[512];;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
        if (std::fgets(line, sizeof line, &output) == nullptr) return false;
        if (std::string_view(line).find(text) != std::string_view::npos) return true;
    }
}

/// Starts a real program in an empty data folder, without a display, and lets it run for a while. `scenario` names
/// one of this program's own instead, which plays the game as it says and then waits.
Run RunProgram(const std::string& name, const std::string& scenario = "") {
    const TemporaryFolder folder;
    const std::string program = scenario.empty()
                                    ? fmt::format("'{}' --data-dir '{}'", assets::Path(name), folder.Path())
                                    : fmt::format("'{}'", assets::Path("plume-bench"));
    const std::string command =
        fmt::format("echo $$; {}='{}' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec {} 2>&1", kScenarioVariable,
                    scenario, program);
    std::unique_ptr<FILE, int (*)(FILE*)> output(nullptr, &pclose);
    int process = 0;
    // A run that fails ends the program it started: the failure ends this one without unwinding.
    const auto fail = [&process](const std::string& why) {
        if (process > 0) kill(process, SIGTERM);
        throw std::runtime_error(why);
    };
    Run run;
    run.firstFrameMilliseconds = WallMilliseconds([&] {
        output.reset(popen(command.c_str(), "r"));
        // Unbuffered, so that what is waited for below is never read ahead into a buffer that a wait cannot see.
        if (output) std::setvbuf(output.get(), nullptr, _IONBF, 0);
        if (!output || std::fscanf(output.get(), "%d", &process) != 1) throw std::runtime_error("cannot run " + name);
        for (char line[512]; std::fgets(line, sizeof line, output.get()) != nullptr;) {
            if (std::string_view(line).find("The first frame") != std::string_view::npos) return;
        }
        fail(name + " drew nothing");
    });
    if (scenario.empty()) {
        const auto end = std::chrono::steady_clock::now() + kRunningTime;
        // The peak is read only once the game has shown its restaurant; the bare program shows nothing more.
        if (name != "bare-window" && !AwaitLine(*output, "The scene Decoration is shown", end)) {
            fail(name + " did not reach the restaurant");
        }
        std::this_thread::sleep_until(end);
    } else {
        bool isDone = false;
        for (char line[512]; !isDone && std::fgets(line, sizeof line, output.get()) != nullptr;) {
            isDone = std::string_view(line).find("The scenario is done") != std::string_view::npos;
        }
        if (!isDone) fail(scenario + " did not finish");
    }
    run.peakMegabytes = PeakMegabytes(process);
    kill(process, SIGTERM);
    return run;
}

/// Frames as a player sees them, each drawn.
void DrawnSeconds(Driver& driver, double seconds) {
    for (double shown = 0; shown < seconds; shown += Driver::kFrameSeconds) {
        driver.GetApp().Step(Driver::kFrameSeconds);
        driver.GetWindow().Draw();
    }
}

void DrawnSwitch(Driver& driver, const char* scene) {
    SceneController::Instance().LoadScene(scene, true, true);
    while (SceneController::Instance().isLoading) DrawnSeconds(driver, Driver::kFrameSeconds);
    DrawnSeconds(driver, 4);
}

/// The game of a player who has every restaurant, in the first restaurant. It is kept, with its folder, until the
/// process is measured and ended.
Driver& InTheRestaurant() {
    AppOptions options = Options(*new TemporaryFolder);
    options.screenSize = kDefaultScreen;
    auto* driver = new Driver(options, &StartGame);
    driver->Launch();
    KeepOffersQuiet();
    driver->WaitUntil([] { return SceneController::TryInstance() != nullptr; });
    BecomePlayerAt(kLastLevel);
    DrawnSwitch(*driver, "Decoration");
    return *driver;
}

/// A new player's launch, as the game itself runs it in the default window, with the screen at 1080 × 2340: frames are
/// drawn from the first, until the restaurant is shown and for a while after.
void TallRestaurant() {
    AppOptions options = Options(*new TemporaryFolder);
    options.screenSize = kTallScreen;
    auto* driver = new Driver(options, &StartGame);
    driver->Launch();
    KeepOffersQuiet();
    // Frames at this size take longer to draw than in a window, on a machine that may be busy with other work.
    const auto end = std::chrono::steady_clock::now() + 3 * kRunningTime;
    while (!(SceneController::TryInstance() != nullptr && scenes::ActiveName() == "Decoration" &&
             !SceneController::Instance().isLoading)) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("the restaurant is not shown");
        DrawnSeconds(*driver, Driver::kFrameSeconds);
    }
    DrawnSeconds(*driver, 4);
}

void BoardAndBack() {
    Driver& driver = InTheRestaurant();
    DrawnSwitch(driver, "Merge");
    DrawnSwitch(driver, "Decoration");
}

void BothRestaurants() {
    Driver& driver = InTheRestaurant();
    for (const RestaurantPlan& restaurant : TheWorld().restaurants) {
        FindByType<CameraFurnitureFocus>()->FocusPosition(restaurant.centre);
        DrawnSeconds(driver, 4);
    }
}

const bool kScenarios = RegisterScenario("tall restaurant", &TallRestaurant) &&
                        RegisterScenario("board and back", &BoardAndBack) &&
                        RegisterScenario("both restaurants", &BothRestaurants);

void Program() {
    const Run bare = RunProgram("bare-window");
    const Run game = RunProgram("plume-vaskel");
    AtMost("program: first frame, later than bare SDL's", game.firstFrameMilliseconds - bare.firstFrameMilliseconds,
           300, "ms");
    AtMost("program: peak memory up to the restaurant, above bare SDL's", game.peakMegabytes - bare.peakMegabytes, 150,
           "MB");
    const std::pair<const char*, const char*> scenarios[] = {
        {"tall restaurant", "program: peak memory up to the restaurant at 1080 × 2340, above bare SDL's"},
        {"board and back", "program: peak memory after a visit to the board and back, above bare SDL's"},
        {"both restaurants", "program: peak memory after both restaurants, above bare SDL's"},
    };
    for (const auto& [scenario, what] : scenarios) {
        AtMost(what, RunProgram("", scenario).peakMegabytes - bare.peakMegabytes, 150, "MB");
    }
}

const bool kProgram = Register("Program", &Program);

}  // namespace
}  // namespace plume::bench
