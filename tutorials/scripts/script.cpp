/*
 * Builds a tutorial as a row of state nodes, in the order in which the step-making methods are
 * called. A step with a line gets a component that holds the text, a frame if it has a target, and
 * a tap area, and EndedBy joins them so that a tap ends the step. The Step handle that comes back
 * adjusts what was just built, so its methods rely on the components which that kind of step has.
 * Finish has to come last, since it adds the step that removes the tutorial.
 */
#include "tutorials/scripts/script.h"

#include "foundation/ui/effects/vertex_reveal_animation.h"
#include "tutorials/overlay/overlay_layout.h"
#include "tutorials/steps/flow_steps.h"
#include "tutorials/steps/panel_steps.h"
#include "tutorials/tutorial.h"

namespace plume {
namespace {

/// As long as the shade and the dialog take to fade.
constexpr int kFadeOutMilliseconds = 220;

/// Lets the tap end the step, and hide what belongs to it.
Step EndedBy(DialogStep& step, TutorialTapArea& area, const TargetFrame* frame = nullptr) {
    // What goes away with the step: the frame, which in Ask holds the tap area too, or else the
    // tap area alone.
    step.childs = {frame != nullptr ? frame->node() : area.node()};
    area.onClick.Connect(step, [&step] { step.OnClickChangeState(); });
    return {step.node(), &area};
}

}  // namespace

Step Step::Calls(Action action) const {
    // Connected under the node, not under the dialog step, so that Stays can drop the ending
    // handler and keep this one.
    tapArea_->onClick.Connect(node_, std::move(action));
    return *this;
}

Step Step::Presses() const {
    // For steps with a pointer only, since the frame is looked up among the tap area's parents.
    // The target is found at the tap, and one that is gone by then gets no click.
    return Calls([frame = Ref(tapArea_->node().GetInParents<TargetFrame>())] {
        if (const Node* target = frame->target()) target->GetInChildren<Button>()->OnPointerClick({});
    });
}

Step Step::Stays() const {
    tapArea_->onClick.Disconnect(*node_.Get<DialogStep>());
    return *this;
}

Step Step::Undimmed() const {
    // AddStep is what adds DimsScreen, so pages and waits have none to switch off.
    node_.Get<DimsScreen>()->SetEnabled(false);
    return *this;
}

Step Step::Paused(float afterSeconds) const {
    auto& step = *node_.Get<PausingDialogStep>();
    step.shouldPauseGame = true;
    step.delayPauseGame = afterSeconds;
    return *this;
}

Step Step::Lingers(float seconds) const {
    node_.Get<DialogStep>()->delay = seconds;
    return *this;
}

Step Step::LeadsToOrderInfo() const {
    node_.Get<GreetingTutorialState>()->shouldShowTutOrder = true;
    return *this;
}

Script::Script(Node& parent, std::string_view id) : tutorial_(AddTutorial(parent, id)) {}

void Script::Explains(std::vector<std::string> popups) const {
    tutorial_.ownPopups = std::move(popups);
}

void Script::Needs(Target subject) const {
    tutorial_.isStillDue = [subject = std::move(subject)] {
        const Node* found = subject();
        return found != nullptr && found->IsActiveInScene();
    };
}

Node& Script::AddStep(std::string name) const {
    Node& step = tutorial_.steps->AddState(std::move(name));
    step.Add<DimsScreen>();
    return step;
}

Node& Script::AddSilentStep(std::string name) const {
    Node& step = tutorial_.steps->AddState(std::move(name));
    step.Add<HideTutorialDialog>();
    return step;
}

GreetingTutorialState& Script::AddLine(const char* portrait, std::string key) const {
    // The key is copied for the node's name first and moved into the line after; moving it here
    // would leave the line without its text.
    auto& line = AddStep(key).Add<GreetingTutorialState>();
    line.key = std::move(key);
    line.npcImage = portrait;
    // Items go on flying and customers on waving, unless a step asks otherwise.
    line.shouldPauseGame = false;
    return line;
}

DragHand& Script::AddDrag(Node& step) {
    return AddDragHand(step);
}

Step Script::Page(std::string_view picture, const std::string& key) {
    Node& step = AddSilentStep(key);
    auto& page = step.Add<StoryState>();
    page.DisplayText = AddStoryPage(step, picture, key);
    TutorialTapArea& area = AddTapArea(step);
    area.onClick.Connect(page, [&page] { page.OnClickChangeState(); });
    return {step, &area};
}

Step Script::Say(const char* portrait, std::string key) {
    DialogStep& line = AddLine(portrait, std::move(key));
    return EndedBy(line, AddTapArea(line.node()));
}

Step Script::Talk(const char* left, const char* right, Speaker speaker, std::string key) {
    using namespace npc_status;
    auto& line = AddStep(key).Add<ConversationTutorialState>();
    line.key = std::move(key);
    line.npcImage1 = left;
    line.npcImage2 = right;
    line.NPC1Status = speaker == Speaker::Left ? kSpeaks : kListens;
    line.NPC2Status = speaker == Speaker::Right ? kSpeaks : kListens;
    line.shouldPauseGame = false;
    return EndedBy(line, AddTapArea(line.node())).Undimmed();
}

Step Script::Show(const char* portrait, std::string key, Target target) {
    DialogStep& line = AddLine(portrait, std::move(key));
    const TargetFrame& frame = AddFrame(line.node(), std::move(target));
    // The tap area covers the whole step here, so a tap anywhere goes on; in Ask it is the
    // pointer's own, and only the target answers.
    return EndedBy(line, AddTapArea(line.node()), &frame);
}

Step Script::Ask(const char* portrait, std::string key, Target target) {
    DialogStep& line = AddLine(portrait, std::move(key));
    const TargetFrame& pointer = AddPointer(line.node(), std::move(target));
    return EndedBy(line, *pointer.iteractBtn, &pointer);
}

Step Script::SetUpPanelStep(PanelDialogStep& step, const char* portrait, const std::string& key, Target target) const {
    step.key = key;
    step.npcImage = portrait;
    step.dialogCanvas = tutorial_.dialog;
    // An empty Target means a step without frame or hand, tapped anywhere.
    const TargetFrame* pointer = target ? &AddPointer(step.node(), std::move(target)) : nullptr;
    TutorialTapArea& area = pointer != nullptr ? *pointer->iteractBtn : AddTapArea(step.node());
    step.interactBtn = area;
    return EndedBy(step, area, pointer);
}

Step Script::Wait(float seconds) {
    Node& step = AddSilentStep("Wait");
    step.Add<TimeDelayTutorialState>().delay = seconds;
    return {step, nullptr};
}

void Script::WaitForReward() {
    AddSilentStep("WaitForReward").Add<WaitPanelDiscoveryTutorial>();
}

void Script::SkipLeadsHere() const {
    for (Node* step : tutorial_.steps->node().Children()) {
        BtnSkipController& skip = AddSkipButton(*step);
        skip.StateMachine = tutorial_.steps;
        skip.TextSkip = tutorial_.id;
        // The count is the index of the step added next, so this call belongs right before that
        // step; the buttons go to the steps that exist now, and later ones get none.
        skip.goToStateIndex = tutorial_.steps->node().ChildCount();
    }
}

Node& Script::Finish() {
    Node& end = AddSilentStep("End");
    end.Get<HideTutorialDialog>()->dialogId = dialog_type::kRelease;
    auto& removal = end.Add<DelayDestroy>();
    removal.Go = tutorial_.node();
    // This is 20 ms longer than the shade's fade of 0.2 seconds, so the shade has time to fade
    // before its node is removed.
    removal.DelayMilisec = kFadeOutMilliseconds;
    return tutorial_.node();
}

}  // namespace plume
