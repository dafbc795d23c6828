/*
 * Fills the hub with one entry for each record of the chosen list and brings the next thing to do
 * into view. Each change of list throws the old entries away and builds new ones, so no reference
 * to an entry may be kept across it.
 */
#include "minigames/hub/mini_game_panel_controller.h"

#include "engine/data/lists.h"
#include "minigames/mini_game_controller.h"

namespace plume {
namespace {

constexpr float kCloseSeconds = 0.25f;

}  // namespace

void MiniGamePanelController::InitItems(TypeOfMiniGame type) {
    tfContent->DestroyChildren();
    listMiniGameItemController.clear();
    for (size_t index = 0; index < MiniGameController::Instance().Levels(type).size(); ++index) {
        listMiniGameItemController.emplace_back(goMiniGameItem.Instantiate(*tfContent).Get<MiniGameItemController>());
        listMiniGameItemController.back()->SetupData(index, type);
    }
    scroll->ScrollTo(0, false);
    // This relies on SetupData having switched the buttons. The first entry in list order wins;
    // with nothing left to play or claim, the list stays at its top.
    const auto* next = FindIf(listMiniGameItemController, [](const auto& item) { return item->AwaitsPlayer(); });
    if (next != nullptr) scroll->Reveal((*next)->node(), false);
}

void MiniGamePanelController::ShowList(TypeOfMiniGame type) {
    const bool isNormal = type == TypeOfMiniGame::normal;
    InitItems(type);
    goNormalBlock->SetActive(isNormal);
    goChallengeBlock->SetActive(!isNormal);
    btnNormalMode->interactable = !isNormal;
}

void MiniGamePanelController::ClosePanel() {
    ClosePopup(kCloseSeconds);
}

}  // namespace plume
