#include "engine/core/scenes.h"
#include "app/game.h"

namespace plume {

void RegisterScenes() {}

}  // namespace plume
