#pragma once

#include "engine/core/app.h"

namespace plume {

class Window;

/// Runs an app in a window, with sound, until the player closes it. `start` builds the first scene.
void RunInWindow(const AppOptions& options, const Action& start);
/// Plays an app that is running already for that much real time in a window, as `RunInWindow` does.
void RunInWindowFor(App& app, Window& window, double seconds);

}  // namespace plume
