/*
 * Ties the name of each scene to the function that builds it. Scenes are loaded by these strings,
 * so a name changed here must change at its callers too, such as Boot in StartGame or Merge in the
 * board bench.
 */
#include "engine/core/scenes.h"

#include "app/game.h"
#include "board/screen/merge_scene.h"
#include "foundation/ui/loading/loading_scenes.h"
#include "minigames/drawing/draw_game_controller.h"
#include "minigames/matching/match_game_controller.h"
#include "restaurant/screen/decoration_scene.h"

namespace plume {

void RegisterScenes() {
    scenes::Register("Boot", BuildBootScene);
    scenes::Register("Splash", BuildSplashScene);
    scenes::Register("Loading", BuildLoadingScene);
    scenes::Register("Reset", BuildResetScene);

    scenes::Register("Decoration", BuildDecorationScene);

    scenes::Register("Merge", BuildMergeScene);

    scenes::Register("DrawScene", DrawGameController::BuildScene);
    scenes::Register("EmojiScene", EmojiGameController::BuildScene);
}

}  // namespace plume
