/*
 * Moves a tutorial on without a spoken line: a story page by taps, a wait by a timer or a closed
 * reward pop-up, a skip by a jump to a state index.
 */
#include "tutorials/steps/flow_steps.h"

#include "bridges/firebase_service_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/effects/vertex_reveal_animation.h"
#include "foundation/ui/rewards/reward_panel_controller.h"

namespace plume {

void StoryState::OnEnable() {
    hasClickChangeState = false;
    // Connected before the reveal starts, so that a completion signalled at once is not missed.
    DisplayText->OnCompleteAnimationFadeIn.Connect(*this, [this] { OnFinishTextAnimation(); });
    isShowingText = true;
    DisplayText->StartAnimateVertexFadeInColors();
}

void StoryState::OnFinishTextAnimation() {
    isShowingText = false;
    DisplayText->OnCompleteAnimationFadeIn.Disconnect(*this);
}

void StoryState::OnClickChangeState() {
    // This tap only stops the reveal. The flag falls in OnFinishTextAnimation alone, so the page
    // cannot turn until completion has been signalled.
    if (isShowingText) return DisplayText->StopAnimateVertexFadeInColors();
    if (std::exchange(hasClickChangeState, true)) return;
    node().SetActive(false);
    Next();
}

Routine TimeDelayTutorialState::WaitAndGoOn() const {
    co_await RealSeconds(delay);
    Next();
}

Routine NextAfterRewardPopup(Ref<State> step) {
    const Ref<RewardPanelController> rpc = FindByType<RewardPanelController>();
    while (rpc && !rpc->isClose) co_await NextFrame();
    step->Next();
}

void BtnSkipController::OnBtnSkipClick() const {
    StateMachine->ChangeState(goToStateIndex);
    Firebase().LogSkipStory(TextSkip);
}

void HideTutorialDialog::OnEnable() {
    Bus().Send(LarkMessageType::TutorialDialog, dialogId);
}

}  // namespace plume
