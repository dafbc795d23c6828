/*
 * Turns a command line into `AppOptions` and runs the app with them, with parsing, reading and
 * running inside one `try` so that their exceptions become an exit code. The parsers of sizes and
 * times throw on malformed text and rely on that.
 */
#include "engine/platform/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>

#include "engine/core/clock.h"
#include "engine/platform/files.h"

namespace plume {
namespace {

constexpr int kLargestScreenSide = 8192;

std::string ReadSettings(const std::string& file) {
    if (file.empty()) return "";
    const std::optional<std::string> text = files::Read(file);
    // An empty file is refused like a missing one; only leaving the option out means no patch.
    if (!text || text->empty()) throw std::runtime_error("cannot read the settings file " + file);
    return *text;
}

}  // namespace

Vec2 ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // The trailing %c matches only if something follows the size: "540x960" gives 2, "540x960p"
    // gives 3 and "540" gives 1. Five digits at most keep the numbers from overflowing.
    const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
    if (!isPair || std::min(width, height) < 1 || std::max(width, height) > kLargestScreenSide) {
        throw std::invalid_argument("a size is written like 540x960, not " + text);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

double ParseLocalTime(const std::string& text) {
    tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    if (end == nullptr || *end != '\0')
        throw std::invalid_argument("a time is written like 2026-03-10T09:00:00, not " + text);
    // `timegm` applies no time zone, so the result does not depend on where the program runs.
    return static_cast<double>(timegm(&parts)) - Clock::kUnixTimeOf2000;
}

int RunProgram(const Program& program, int argc, char** argv, const std::function<void(const AppOptions&)>& run) {
    // The defaults are set first; the parser overwrites only what the user names.
    AppOptions options{.dataFolder = files::DefaultDataFolder(program.dataFolderName)};
    std::string settingsFile;
    std::string size = "540x960";
    std::string now;
    uint64_t seed = 1;

    CLI::App parser("", program.name);
    parser.add_option("--settings", settingsFile, "A JSON merge patch over the shipped settings")->type_name("FILE");
    parser.add_option("--data-dir", options.dataFolder, "Where the save is kept")->type_name("DIR");
    if (program.isDriven) {
        parser.add_option("--size", size, "The screen in pixels (540x960)");
        parser.add_option("--seed", seed, "The seed of all chance (1)");
        parser.add_option("--now", now, "The device's clock at the start (2026-03-10T09:00:00)");
    }
    try {
        parser.parse(argc, argv);
        options.settingsPatch = ReadSettings(settingsFile);
        if (program.isDriven) {
            options.screenSize = ParseSize(size);
            options.seed = seed;
            options.now = now.empty() ? Clock().LocalNow() : ParseLocalTime(now);
        }
        run(options);
        return 0;
    } catch (const CLI::CallForHelp& help) {
        // Asking for help also arrives as an exception, and must be caught before the general
        // case, which would report it as an error.
        return parser.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return 1;
    }
}

}  // namespace plume
