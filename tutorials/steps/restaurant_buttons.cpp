/*
 * Passes a tutorial's taps on to the restaurant's own buttons, and sets the scene for its steps by
 * moving the camera and the chef. Handlers that need a particular screen look it up when they are
 * tapped and do nothing without it, while the staging is done as the step starts or is enabled.
 * Skin previews go out as bus messages and need no lookup.
 */
#include "tutorials/steps/restaurant_buttons.h"

#include "bridges/firebase_service_controller.h"
#include "engine/world/camera.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "restaurant/character/character_ai.h"
#include "restaurant/decoration/decoration_item.h"
#include "restaurant/level/panel_level_controller.h"
#include "restaurant/screen/main_menu_state.h"
#include "restaurant/state/furniture_reference.h"
#include "restaurant/tasks/task_detail_panel.h"
#include "restaurant/tasks/task_panel_controller.h"
#include "restaurant/world/camera_furniture_focus.h"

namespace plume {
namespace {

constexpr std::string_view kDecorationOrder = "0_2_1";
constexpr int kBackToBoardStep = 2;

}  // namespace

void MainMenuTutorial::OnStart() {
    if (const auto* screen = FindByType<MainMenuState>(Search::All)) {
        // Decided once, as the step starts: the button is hidden until that order is done, and
        // finishing it later in the step does not bring it up.
        screen->decorationBtn->SetActive(Data().IsDoneTask(kDecorationOrder));
    }
}

void MainMenuTutorial::OnClickPlayBtn() const {
    MainMenuState::OnClickStartBtn();
    if (TutorialStep == kBackToBoardStep) Firebase().LogUserGuideByStep("7_backmerge_level2");
}

void MainMenuTutorial::OnClickDecorationBtn() {
    if (auto* screen = FindByType<MainMenuState>()) screen->OnClickDecorationBtn();
}

void SetTargetCamera::OnStart() {
    if (auto* focus = FindByType<CameraFurnitureFocus>()) focus->FocusPosition(targetPos);
}

// Sent each time the step is enabled, while the camera move inherited from SetTargetCamera belongs
// to its start.
void InstructionTaskTutorial::OnEnable() {
    Bus().Send(LarkMessageType::OnTutorial10000000);
}

void InstructionTaskTutorial::OnClickTaskBtn() {
    TopBarController::OnClickLevelBtn();
    Firebase().LogUserGuideByStep("2_click_renovate");
}

void TopBarTutorial::OnClickLevelBtn() {
    if (TopBarController::TryInstance() != nullptr) TopBarController::OnClickLevelBtn();
}

void PanelLevelTutorial::OnBtnLevelUpClick() {
    if (auto* panel = FindByType<PanelLevelController>()) panel->OnBtnLevelUpClick();
}

void TaskPanelTutorial::OnClickFinishTask() const {
    const auto* panel = FindByType<TaskPanelController>();
    // A missing panel gives a null row, so one test covers both a closed panel and an order that
    // is not listed.
    if (const auto* row = panel != nullptr ? panel->GetTaskItemController(taskId) : nullptr) row->OnBtnFinishClick();
}

void TaskPanelTutorial::OnTaskDetailClickFinish() {
    if (auto* detail = FindByType<TaskDetailPanel>()) detail->OnClickClaim();
}

void TaskPanelTutorial::OnClickCloseTaskPanel() {
    if (auto* panel = FindByType<TaskPanelController>()) panel->OnHide();
}

void RenovateBtnTutorial::OnStart() {
    // Collected once, so furniture that appears later is not found by OnClickRenovate.
    for (DecorationItem* furniture : FindAllByType<DecorationItem>()) decorationItems.emplace_back(furniture);
}

void RenovateBtnTutorial::OnClickRenovate() const {
    for (const Ref<DecorationItem>& furniture : decorationItems) {
        // The first piece with the id is used; an unknown id does nothing.
        if (furniture->id == furnitureId) return furniture->OnClickRenovateBtn();
    }
}

void SetCharacterTargetTutorial::OnStart() {
    if (auto* chef = FindByType<CharacterAI>()) chef->Focus(characterTarget);
}

void CharacterVirtualCameraAssign::OnStart() {
    const auto* chef = FindByType<CharacterAI>();
    camera_ = FindByType<Camera>();
    // The switch needs both the chef and the camera. What the camera followed until now is kept
    // for OnDisable; if either is missing, nothing is kept and nothing is given back.
    if (chef != nullptr && camera_) followedBefore_ = std::exchange(camera_->follow, chef->node());
}

void CharacterVirtualCameraAssign::OnDisable() {
    // The camera's present centre goes to the node it followed before, so that the view carries on
    // from where the chef left it.
    if (camera_ && followedBefore_) camera_->follow = followedBefore_->At(camera_->centre);
}

void ShowRes2Tutorial::OnStart() {
    if (auto* chef = FindByType<CharacterAI>()) chef->OnDisplayCharacterOnTaskPos();
}

void FocusFurnitureTutorial::OnStart() {
    // The same message as a skin preview, but with the saved skin, so the furniture keeps its
    // look. The arguments go by position: furniture, skin, then two flags.
    Bus().Send(LarkMessageType::OnChangeFurnitureSkin, funitureId, kSavedSkin, false, false);
}

void DecorationSkinTutorial::OnClickSkin() const {
    Bus().Send(LarkMessageType::OnChangeFurnitureSkin, furnitureId, skin, false, false);
}

}  // namespace plume
