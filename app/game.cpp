/*
 * Loads Boot last, once services, templates, scenes and managers are in place.
 */
#include "app/game.h"

#include "engine/core/scenes.h"

namespace plume {

void StartGame() {
    ProvideServices();
    RegisterTemplates();
    RegisterScenes();
    AddStateManagers();
    AddManagers();
    scenes::Load("Boot");
}

}  // namespace plume
