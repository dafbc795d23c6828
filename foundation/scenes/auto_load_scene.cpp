/*
 * Once a scene switch is announced as complete, pauses briefly and asks the scene controller for
 * the configured scene.
 */
#include "foundation/scenes/auto_load_scene.h"

#include "foundation/messaging/message_manager.h"
#include "foundation/scenes/scene_controller.h"

namespace plume {
namespace {

constexpr double kPauseSeconds = 0.1;

}  // namespace

void AutoLoadScene::OnStart() {
    Bus().AddSubcriber(LarkMessageType::OnLoadingCompleted, *this);
}

// The message needs no check, since `OnStart` subscribes to one code only.
void AutoLoadScene::Handle(const Message& /*message*/) {
    After(RealSeconds(kPauseSeconds),
          [this] { SceneController::Instance().LoadScene(sceneName, isCurrentFromStore, isNextFromStore); });
}

}  // namespace plume
