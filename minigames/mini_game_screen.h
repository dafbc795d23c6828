#pragma once

#include "engine/text/localization.h"
#include "minigames/mini_game_controller.h"

namespace plume {

/// What the scenes of both games share: the way home, and the panels that tell how an attempt ended.
class MiniGameScreen : public Component {
public:
    /// How long a lost attempt stays on the screen.
    static constexpr double kRetrySeconds = 1.5;

    Ref<Node> goWin;
    Ref<Node> goLose;
    Ref<Node> goNextLevel;

    /// A win is also kept, for the hub.
    void SetupWinLose(bool isWin);
    static void OnClick_GoHome();
    static void OnClick_NextLevel() { OnClick_GoHome(); }

protected:
    static MiniGameController& Selection() { return MiniGameController::Instance(); }
};

/// Adds the level's title, the line that says what to do, the home button and the result panels, over the scene.
void AddMiniGameFrame(MiniGameScreen& screen, const Text& instruction);

}  // namespace plume
