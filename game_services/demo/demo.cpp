/*
 * Provides the local services and creates the core before loading the main scene, because that
 * scene's controller calls ZunoCore::Instance, which would otherwise make a placeholder.
 */
#include "game_services/demo/demo.h"

#include "engine/core/scenes.h"
#include "engine/core/shared.h"
#include "game_services/core/zuno_core.h"
#include "stand_ins/local_links.h"
#include "stand_ins/local_notifications.h"

namespace plume::zuno::demo {

void Start() {
    Provide<ILinks>(std::make_unique<LocalLinks>());
    Provide<INotifications>(std::make_unique<LocalNotifications>());
    RegisterScenes();
    ZunoCore::Create().logRuntime = true;
    scenes::Load(kMainScene);
}

}  // namespace plume::zuno::demo
