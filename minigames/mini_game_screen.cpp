/*
 * Shows how an attempt ended and leads home: a loss only flashes its panel, while a win is
 * recorded before its panel and the next button appear.
 */
#include "minigames/mini_game_screen.h"

#include "engine/animation/tween.h"
#include "foundation/scenes/scene_controller.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr float kPanelSeconds = 0.5f;

Tween Bounce(Node& panel, float scale) {
    return tween::Scale(panel, scale, kPanelSeconds).Eased(Ease::OutBounce).RealTime();
}

}  // namespace

void MiniGameScreen::SetupWinLose(bool isWin) {
    ui::PlaySound(isWin ? "sfx_win" : "sfx_lose");
    if (!isWin) {
        // In, hold and out take 0.5 s each, which together fill the 1.5 s of kRetrySeconds.
        Sequence().Append(Bounce(*goLose, 1)).Wait(kPanelSeconds).Append(Bounce(*goLose, 0));
        return;
    }
    MiniGameController::SetWon(Selection().currentTypeOfMiniGame, CardName(Selection().currentLevel));
    Bounce(goWin->SetActive(true), 1);
    goNextLevel->SetActive(true);
}

void MiniGameScreen::OnClick_GoHome() {
    SceneController::Instance().LoadScene("Decoration", true, true);
}

}  // namespace plume
