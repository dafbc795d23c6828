// plume-drive: the game without a window, played by one command a line. `docs/architecture.md` lists the commands.

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game.h"
#include "engine/core/clock.h"
#include "engine/platform/command_line.h"
#include "foundation/data/data_controller.h"
#include "tests/support/driver.h"

namespace plume {
namespace {

using Json = nlohmann::ordered_json;

// At 60 frames a second this is 60 million frames, which fits the int that Driver::Wait rounds to.
constexpr double kLongestWait = 1e6;
constexpr double kLongestAbsence = 1e9;

// The number must be all there is in the text, apart from white space: "5 " is read as 5, while
// "5s", an empty text or a value out of range throws.
double ReadSeconds(const std::string& text, double least, double most) {
    std::istringstream stream(text);
    double seconds = 0;
    if (!(stream >> seconds) || !(stream >> std::ws).eof() || seconds < least || seconds > most) {
        throw std::invalid_argument("not a number of seconds: " + text);
    }
    return seconds;
}

// Splits at white space, so a drag or a move cannot name a node with a space in its name. A tap
// can, because it gets the rest of the line whole.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

Json DescribeScreen(const Driver& driver) {
    Json nodes = Json::array();
    for (const Seen& seen : driver.See()) {
        nodes.push_back({{"name", seen.name},
                         {"text", seen.text},
                         {"x", std::lround(seen.pixel.x)},
                         {"y", std::lround(seen.pixel.y)},
                         {"tappable", seen.tappable}});
    }
    return {{"scene", scenes::ActiveName()}, {"timeScale", Time().TimeScale()}, {"nodes", nodes}};
}

Json Run(Driver& driver, const std::string& command, const std::string& rest) {
    if (command == "see") return DescribeScreen(driver);
    // Parsed again so that the state goes into the answer as an object and not as one long quoted
    // string.
    if (command == "state") return Json::parse(ToJson(Data().GetGameData()));
    if (command == "wait") {
        driver.Wait(ReadSeconds(rest, 0, kLongestWait));
    } else if (command == "away") {
        driver.Away(ReadSeconds(rest, -kLongestAbsence, kLongestAbsence));
    } else if (command == "tap") {
        driver.Tap(rest);
    } else if (command == "drag") {
        driver.Drag(Words(rest));
    } else if (command == "press") {
        driver.Press(rest);
    } else if (command == "move") {
        driver.Move(Words(rest));
    } else if (command == "release") {
        driver.Release();
    } else if (command == "type") {
        driver.Type(rest);
    } else if (command == "shot") {
        driver.Shot(rest);
    } else if (command == "quit") {
        // The app is gone after this, so the loop in Drive ends once the answer is written.
        driver.Quit();
    } else {
        throw std::invalid_argument("unknown command: " + command);
    }
    return {{"ok", true}};
}

// Reads a command a line and writes one line of JSON for each, until the input ends or the app is
// no longer running.
void Drive(const AppOptions& options) {
    Driver driver(options, &StartGame);
    driver.Launch();
    // IsRunning is asked first, so that after a quit no further line is waited for.
    for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
        std::istringstream stream(line);
        std::string command;
        std::string rest;
        // A blank line gets no answer, so a caller that counts answers must not send one.
        if (!(stream >> command)) continue;
        // Spaces before the argument are dropped and those after it are kept. For a bare command
        // such as "see" the argument stays empty.
        std::getline(stream >> std::ws, rest);
        Json answer;
        try {
            // A command that throws is answered with its error, and the session goes on in
            // whatever state the command left.
            answer = Run(driver, command, rest);
        } catch (const std::exception& error) {
            answer = {{"error", error.what()}};
        }
        // This stands outside the try, so text that is not valid UTF-8 is replaced here instead of
        // throwing and ending the session. The flush lets a program at the other end of a pipe
        // read the answer before it sends the next command.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    // After a quit command this does nothing; it is for input that ends without one.
    driver.Quit();
}

}  // namespace
}  // namespace plume

int main(int argc, char** argv) {
    // Its clock can be anywhere, so it keeps away from the player's own save unless it is pointed there.
    return plume::RunProgram({.name = "plume-drive", .isDriven = true}, argc, argv, &plume::Drive);
}
