// Runs the stand-in servers until its input ends. Its one line of output is the settings patch that points at them.
#include <iostream>
#include <limits>

#include "tests/support/game_server.h"

int main() {
    const plume::GameServer server;
    // Flushed at once: the script that started it waits for this line.
    std::cout << server.SettingsPatch() << '\n' << std::flush;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
}
