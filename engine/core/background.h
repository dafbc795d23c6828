#pragma once

#include "engine/core/signal.h"

namespace plume {

/// Runs `work` on another thread, for what would hold up a frame: decoding a picture, writing a download. It must
/// touch nothing of the app. `done` follows at the start of a later frame, unless `owner` is gone by then. On a virtual
/// clock that is always the next frame, so that runs repeat.
void RunInBackground(const Object& owner, Action work, Action done);

}  // namespace plume
