#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench/support/figures.h"
#include "engine/platform/assets.h"

namespace plume::bench {
namespace {

/// Long enough for the splash screen to give way to the restaurant.
constexpr std::chrono::seconds kRunningTime{10};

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

/// Starts a real program in an empty data folder, without a display, and lets it run for a while.
Run RunProgram(const std::string& name) {
    const TemporaryFolder folder;
    const std::string command =
        fmt::format("echo $$; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec '{}' --data-dir '{}' 2>&1",
                    assets::Path(name), folder.Path());
    std::unique_ptr<FILE, int (*)(FILE*)> output(nullptr, &pclose);
    int process = 0;
    Run run;
    run.firstFrameMilliseconds = WallMilliseconds([&] {
        output.reset(popen(command.c_str(), "r"));
        if (!output || std::fscanf(output.get(), "%d", &process) != 1) throw std::runtime_error("cannot run " + name);
        for (char line[512]; std::fgets(line, sizeof line, output.get()) != nullptr;) {
            if (std::string_view(line).find("The first frame") != std::string_view::npos) return;
        }
        throw std::runtime_error(name + " drew nothing");
    });
    std::this_thread::sleep_for(kRunningTime);
    run.peakMegabytes = PeakMegabytes(process);
    kill(process, SIGTERM);
    return run;
}

void Program() {
    const Run bare = RunProgram("bare-window");
    const Run game = RunProgram("plume-vaskel");
    AtMost("program: first frame, later than bare SDL's", game.firstFrameMilliseconds - bare.firstFrameMilliseconds,
           300, "ms");
    AtMost("program: peak memory up to the restaurant, above bare SDL's", game.peakMegabytes - bare.peakMegabytes, 150,
           "MB");
}

const bool kProgram = Register("Program", &Program);

}  // namespace
}  // namespace plume::bench
