#include "minigames/drawing/draw_game_controller.h"

#include "engine/core/app.h"

namespace plume {
namespace {

constexpr int kAntiAliasingSamples = 8;
constexpr double kSecondsBeforeFigure = 1;

}  // namespace

void DrawGameController::OnStart() {
    Shared<AppRequests>().antiAliasing = kAntiAliasingSamples;
    Selection().isAfterGame = true;
    After(Seconds(kSecondsBeforeFigure), [this] { SetupLevel(); });
}

const std::vector<Figure>& DrawGameController::Figures() const {
    return Selection().currentTypeOfMiniGame == TypeOfMiniGame::normal ? listPathReaderNormal : listPathReaderChallenge;
}

void DrawGameController::SetupLevel() {
    for (size_t index = 0; index < Figures().size(); ++index) {
        if (Figures()[index].lvl == Selection().currentLevel) CreateLevel(index);
    }
}

void DrawGameController::CreateLevel(size_t index) {
    PathReader& figure = BuildFigure(node(), Figures().at(index));
    goCurrentLevel = figure.node();
    figure.onEnded.Connect(*this, [this, lost = Ref<PathReader>(figure)](bool isWin) {
        SetupWinLose(isWin);
        if (isWin) return;
        // Until then the lost figure can still be carried on from its marker, and even won: then it stays. Only the
        // figure that was lost is rebuilt, once, however often it was lost.
        After(RealSeconds(kRetrySeconds), [this, lost] {
            if (lost && !lost->isWin && goCurrentLevel == &lost->node()) OnClick_Replay();
        });
    });
}

void DrawGameController::OnClick_Replay() {
    if (goCurrentLevel) goCurrentLevel->SetActive(false).Destroy();
    SetupLevel();
    goNextLevel->SetActive(false);
}

}  // namespace plume
