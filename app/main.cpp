/*
 * Hands the command line to RunProgram, whose callback runs the window with StartGame.
 */
#include "app/game.h"
#include "engine/platform/command_line.h"
#include "engine/platform/main_loop.h"

int main(int argc, char** argv) {
    using namespace plume;
    return RunProgram({.name = "plume-vaskel"}, argc, argv,
                      [](const AppOptions& options) { RunInWindow(options, &StartGame); });
}
