#pragma once

#include "engine/core/app.h"

namespace plume {

/// Runs an app in a window, with sound, until the player closes it. `start` builds the first scene.
void RunInWindow(const AppOptions& options, const Action& start);

}  // namespace plume
