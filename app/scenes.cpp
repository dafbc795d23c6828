#include "app/game.h"
#include "engine/core/scenes.h"

namespace plume {

void RegisterScenes() {}

}  // namespace plume
