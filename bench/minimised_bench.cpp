#include <SDL.h>

#include "app/game.h"
#include "bench/support/figures.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"

namespace plume::bench {
namespace {

constexpr double kSecondsAway = 2;
constexpr double kSecondsBack = 0.5;
constexpr int kPatience = 10;

/// A way of leaving the screen, and of coming back to it, as the desktop or the phone reports them.
struct Away {
    const char* what;
    Uint32 leave;
    Uint8 leaveWindow;
    Uint32 back;
    Uint8 backWindow;
};

void Send(Uint32 type, Uint8 windowEvent) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    if (SDL_PushEvent(&event) != 1) throw std::runtime_error(SDL_GetError());
}

/// The real main loop, in the restaurant, while the window is minimised, hidden or sent to the background.
void Minimised() {
    const TemporaryFolder folder;
    Driver driver(Options(folder), &StartGame);
    driver.Launch();
    driver.Wait(8);
    Window& window = driver.GetWindow();
    const Away ways[] = {
        {"minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED},
        {"hidden", SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN},
        {"in the background", SDL_APP_WILLENTERBACKGROUND, 0, SDL_APP_DIDENTERFOREGROUND, 0},
    };
    for (const Away& away : ways) {
        RunInWindowFor(driver.GetApp(), window, kSecondsBack);
        Send(away.leave, away.leaveWindow);
        const int64_t before = window.FramesShown();
        RunInWindowFor(driver.GetApp(), window, kSecondsAway);
        const int64_t drawnAway = window.FramesShown() - before;
        Send(away.back, away.backWindow);
        RunInWindowFor(driver.GetApp(), window, kSecondsBack);
        // A loaded machine may take longer over the first frame back.
        for (int tries = 0; tries < kPatience && window.FramesShown() == before + drawnAway; ++tries) {
            RunInWindowFor(driver.GetApp(), window, kSecondsBack);
        }
        // Or the loop would have drawn nothing at all, and the figure would prove nothing.
        if (window.FramesShown() == before + drawnAway) throw std::runtime_error("the game did not come back");
        AtMost(fmt::format("program: frames drawn in {} s {}", kSecondsAway, away.what), static_cast<double>(drawnAway),
               0);
    }
}

const bool kRegistered = Register("Minimised", &Minimised);

}  // namespace
}  // namespace plume::bench
