#include "app/game.h"
#include "engine/core/scenes.h"
#include "foundation/tools/pool/smart_pool.h"
#include "foundation/ui/behaviours/main_thread_jobs.h"
#include "foundation/ui/sound/audio_controller.h"

namespace plume {

void AddManagers() {
    Node& managers = scenes::Persistent().AddChild("Managers").Stretch();
    managers.AddChild("AudioController").Add<AudioController>().openingMusic = "music_restaurant";
    managers.AddChild("SmartPool").Add<Brenmar::Tools::SmartPool>();
    managers.AddChild("MainThreadJobs").Add<MainThreadJobs>();
    Wake(managers);
}

}  // namespace plume
