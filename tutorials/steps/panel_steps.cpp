/*
 * Shows the panel dialogs and carries out what their buttons do. Enabling a step says its line,
 * its first start connects the button to OnInteract, and each subclass decides there by `key` what
 * to press or load. Panels are looked up at the moment of the tap, and a missing one is passed
 * over.
 */
#include "tutorials/steps/panel_steps.h"

#include "engine/animation/animator.h"
#include "engine/controls/button.h"
#include "foundation/scenes/scene_controller.h"
#include "minigames/mini_game_controller.h"
#include "restaurant/collection/collection_manager.h"
#include "restaurant/missions/daily_mission_btn.h"
#include "restaurant/missions/daily_mission_panel_controller.h"
#include "restaurant/missions/daily_mission_ui_item.h"
#include "shop/piggy_bank/piggy_bank_controller.h"

namespace plume {
namespace {

constexpr int kFirstMatchingLevel = 1;
constexpr int kFirstDrawingLevel = 2;

// The choice is kept in the shared controller, so it has to be made before the caller loads the
// game's scene.
MiniGameController& ChooseMiniGame(MiniLevelType type, int level) {
    MiniGameController& games = MiniGameController::Instance();
    games.currentType = type;
    games.currentTypeOfMiniGame = TypeOfMiniGame::normal;
    games.currentLevel = level;
    return games;
}

}  // namespace

void PanelDialogStep::OnEnable() {
    // Reset at each enabling and not just at the first start, so a step that is entered again
    // begins with the flag down.
    hasClickChangeState = false;
    Say(npcImage);
}

void PanelDialogStep::OnStart() {
    interactBtn->onClick.Connect(*this, [this] { OnInteract(); });
    if (IsOpeningStep()) dialogCanvas->GetInChildren<Animator>()->Play("Appear");
}

void PanelDialogStep::OnTapped() {
    if (IsOpeningStep()) dialogCanvas->GetInChildren<Animator>()->Play("Disappear");
}

void DailyMissionTutorialState::OnInteract() {
    if (IsOpeningStep()) {
        if (const auto* button = FindByType<DailyMissionBtn>()) button->OnBtnClick();
    } else if (const auto* panel = FindByType<DailyMissionPanelController>()) {
        // The list may be empty, and front() would then be undefined.
        if (!panel->DailyMissionUIItems.empty()) panel->DailyMissionUIItems.front()->OnBtnClaimClick();
    }
}

void PiggyBankTutorialState::OnInteract() {
    if (const auto* piggy = FindByType<PiggyBankController>(); piggy != nullptr && IsOpeningStep()) piggy->OnBtnClick();
}

void CollectionTutorialState::OnInteract() {
    if (const auto* book = FindByType<CollectionManager>(); book != nullptr && IsOpeningStep()) {
        book->OnClickOpenCollection();
    }
}

void MiniGameTutorialState::OnInteract() {
    if (IsOpeningStep()) OnClickTut();
}

void MiniGameTutorialState::OnClickTut() {
    MiniGameController& games = ChooseMiniGame(MiniLevelType::emoji, kFirstMatchingLevel);
    // Levels count from 1 and the list from 0, so level 1 takes entry 0.
    games.currentMiniLevelSetup = games.levelEmojiNormalDatas.at(0).levelSetup;
    SceneController::Instance().LoadScene("EmojiScene", true, true);
}

void MiniGame1TutorialState::OnInteract() {
    // Called for every key. `key` is read after it, so the step must outlive this call.
    OnClickChangeState();
    if (key == "2") MiniGameController::Instance().OnClickOpenMiniGamePopup();
    if (key == "3") OnClickTut();
}

void MiniGame1TutorialState::OnClickTut() {
    // Only the type and the level number are chosen here; unlike the matching game, no level setup
    // is handed over.
    ChooseMiniGame(MiniLevelType::draw, kFirstDrawingLevel);
    SceneController::Instance().LoadScene("DrawScene", true, true);
}

}  // namespace plume
