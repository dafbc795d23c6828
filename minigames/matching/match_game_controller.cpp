/*
 * Lays out one matching level from the selection kept by MiniGameController, then judges the board
 * after joins. OnStart copies the row setup and calls InitGame, which fills the left and right
 * columns; a picture's onJoined signal leads back to CheckWin. A full board ends in SetWinStatus
 * or SetLoseStatus, and a loss calls InitGame again after a pause, so one component serves
 * repeated attempts.
 */
#include "minigames/matching/match_game_controller.h"

#include <algorithm>

namespace plume {
namespace {

constexpr float kColumnUnits = 2;
constexpr Color kRight{0, 1, 0, 1};
constexpr Color kWrong{1, 0, 0, 1};

}  // namespace

void MatchGameController::OnStart() {
    MiniGameController& selection = MiniGameController::Instance();
    miniLevelSetup = selection.currentMiniLevelSetup;
    selection.isAfterGame = true;
    InitGame(selection.currentLevel);
}

void MatchGameController::InitGame(int level) {
    // A retry comes through here as well, and CheckWin would ignore the new board if the flag
    // stayed set.
    isLost_ = false;
    node().DestroyChildren();
    listOMGLeft.clear();
    listOMGRight.clear();
    const bool isNormal = MiniGameController::Instance().currentTypeOfMiniGame == TypeOfMiniGame::normal;
    for (const LeftRightItem& art :
         isNormal ? emojiGameController->listLeftRightItemNormal : emojiGameController->listLeftRightItemChallenge) {
        if (art.level != level) continue;
        const auto height = [&art](int row) {
            // The tables agree on rows 0 to 2, so the count matters for row 3: four pictures give
            // -5, while three make at() throw.
            return art.sprLeft.size() == posYCount3.size() ? posYCount3.at(row) : posYCount4.at(row);
        };
        // Index k becomes the matchId on both sides, and the setup only moves pictures between
        // rows. With numRight {2, 0, 1}, right picture 0 stands at -2 and still belongs to left
        // picture 0.
        for (int k = 0; k < std::ssize(art.sprLeft); ++k) {
            listOMGLeft.emplace_back(
                AddPicture(TypeOfObj::typeA, k, art.sprLeft[k], height(miniLevelSetup.numLeft.at(k))));
            listOMGRight.emplace_back(
                AddPicture(TypeOfObj::typeB, k, art.sprRight.at(k), height(miniLevelSetup.numRight.at(k))));
        }
    }
}

ObjectMatchingGame& MatchGameController::AddPicture(TypeOfObj side, int matchId, const std::string& sprite,
                                                    float height) {
    const Vec2 place{side == TypeOfObj::typeA ? -kColumnUnits : kColumnUnits, height};
    auto& picture = *pfOMG.Instantiate(node()).At(place * kWorldUnit).Get<ObjectMatchingGame>();
    picture.matchId = matchId;
    picture.typeOfObj = side;
    picture.sprRdr->SetSprite(sprite);
    picture.sprRdr->node().name = sprite;
    picture.onJoined.Connect(*this, [this] { CheckWin(); });
    return picture;
}

void MatchGameController::CheckWin() {
    // A lost board still takes touches until it is laid out again, but what is joined on it then no longer counts.
    if (isLost_) return;
    // A right picture is also connected, so the win must be tested first. The left column is
    // enough, since a join pairs one picture from each side.
    if (std::ranges::all_of(listOMGLeft, [](const auto& picture) { return picture->isRight; })) {
        SetWinStatus();
    } else if (std::ranges::all_of(listOMGLeft, [](const auto& picture) { return picture->isConnect; })) {
        SetLoseStatus();
    }
}

void MatchGameController::ShowVerdict() const {
    for (ObjectMatchingGame* picture : node().GetAllInChildren<ObjectMatchingGame>()) {
        picture->lineRenderer->SetColor(picture->isRight ? kRight : kWrong);
    }
}

void MatchGameController::SetWinStatus() const {
    ShowVerdict();
    emojiGameController->SetupWinLose(true);
}

void MatchGameController::SetLoseStatus() {
    isLost_ = true;
    ShowVerdict();
    emojiGameController->SetupWinLose(false);
    After(RealSeconds(MiniGameScreen::kRetrySeconds),
          [this] { InitGame(MiniGameController::Instance().currentLevel); });
}

}  // namespace plume
