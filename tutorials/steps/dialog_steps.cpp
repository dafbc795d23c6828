/*
 * Runs the life of a step that speaks. Entry to a pausing step sends the line over the message bus
 * and shows the children; the tap restores the time scale, hides the children, waits out the
 * delay, switches the node off and moves on to the next state. Scripts reach the same path through
 * EndStep, so their node must carry a DialogStep.
 */
#include "tutorials/steps/dialog_steps.h"

#include "engine/core/clock.h"
#include "engine/text/localization.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"

namespace plume {
namespace {

constexpr int kOrderInfoLevel = 2;

}  // namespace

std::string DialogStep::Line() const {
    return localization::HasText(key) ? Translate(key) : key;
}

void DialogStep::Say(const std::string& picture) const {
    if (key.empty()) return;
    if (picture.empty()) return Bus().Send(LarkMessageType::TutorialDialog, dialogType, Line());
    Bus().Send(LarkMessageType::TutorialDialog, dialogType, Line(), picture);
}

void DialogStep::OnClickChangeState() {
    if (!IsRunning() || std::exchange(hasClickChangeState, true)) return;
    Time().SetTimeScale(1);
    for (const Ref<Node>& child : childs) child->SetActive(false);
    // Lets a pausing step stop a pause that is still pending. With delayPauseGame 2, delay 3 and a
    // tap at 1 second, the game would otherwise freeze at 2, in the middle of the wait.
    OnTapped();
    StartRoutine(DelayChangeState());
}

Routine DialogStep::DelayChangeState() {
    co_await RealSeconds(delay);
    node().SetActive(false);
    Time().SetTimeScale(1);
    GoOn();
}

void PausingDialogStep::OnEnable() {
    hasClickChangeState = false;
    SendLine();
    if (shouldPauseGame && delayPauseGame == 0) {
        Time().SetTimeScale(0);
    } else {
        // Also taken when no pause is wanted: DelayPauseGame then sets the time scale to 1.
        pausing_ = StartRoutine(DelayPauseGame(shouldPauseGame, delayPauseGame));
    }
    for (const Ref<Node>& child : childs) child->SetActive(true);
}

Routine PausingDialogStep::DelayPauseGame(bool shouldPauseGame, float delayPauseGame) {
    co_await Seconds(delayPauseGame);
    Time().SetTimeScale(shouldPauseGame ? 0 : 1);
}

void GreetingTutorialState::GoOn() {
    Next();
    if (!shouldShowTutOrder || Data().Level() != kOrderInfoLevel || Data().IsDoneTutorial(kOrderInfoTutorial)) return;
    pfTutShowOrderInfo.Instantiate();
    Data().AddDoneTutorial(kOrderInfoTutorial);
}

void ConversationTutorialState::SendLine() const {
    Bus().Send(LarkMessageType::TutorialDialog, dialogType, Line(), NPC1Status, npcImage1, NPC2Status, npcImage2);
}

void EndStep(const Component& script) {
    Ref<DialogStep>(script.node().Get<DialogStep>())->OnClickChangeState();
}

}  // namespace plume
