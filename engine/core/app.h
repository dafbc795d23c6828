#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/signal.h"

namespace plume {

struct AppOptions {
    std::string dataFolder;
    /// A JSON merge patch over the shipped settings.
    std::string settingsPatch;
    /// In pixels.
    Vec2 screenSize{1080, 1920};
    std::optional<uint64_t> seed;
    /// Starts a virtual wall clock here, in seconds since 2000-01-01, in place of the device's.
    std::optional<double> now;
};

/// One run of the game. It owns everything (see `Shared`), and there is one at a time; when it ends, another can start
/// in the same process with nothing left over. It needs no window: whoever runs it calls `Step` once a frame.
class App {
public:
    /// Throws, with a line fit for the player, when the settings or the data folder cannot be used.
    explicit App(const AppOptions& options);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    /// Ends the run as a kill would, unless `Quit` came first: nobody is told and the preferences are not flushed.
    ~App();

    /// Runs one frame that comes `seconds` after the last, up to but without drawing it.
    void Step(double seconds);
    void SetFocused(bool focused);
    /// The app goes to the background, or comes back. Pausing takes the focus away first.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused_; }
    /// Tells every component that the player is leaving, and flushes the preferences.
    void Quit();

private:
    /// Empties the shared store, also when the constructor throws.
    struct Store {
        Store();
        ~Store();
    } store_;
    bool isFocused_ = true;
    bool isPaused_ = false;
};

/// What game code can ask of whoever runs the app.
struct AppRequests {
    int targetFrameRate = 60;
    bool neverSleep = false;
    /// Samples for each pixel. The window needs none: sprites, glyphs and lines all bring their own soft edges.
    int antiAliasing = 0;
    bool quit = false;
};

/// Calls `work` at the start of every frame for as long as `owner` lives. For services that are not components.
void EveryFrame(const Object& owner, Action work);

}  // namespace plume
