#include "engine/platform/command_line.h"
#include "engine/platform/main_loop.h"
#include "game_services/demo/demo.h"

int main(int argc, char** argv) {
    using namespace plume;
    return RunProgram({.name = "zuno-demo"}, argc, argv, [](AppOptions options) {
        // The samples delete preferences, so even a folder given with --data-dir is not shared with a game.
        options.dataFolder += "/demo";
        RunInWindow(options, &zuno::demo::Start);
    });
}
