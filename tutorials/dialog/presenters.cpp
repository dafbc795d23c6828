/*
 * Turns messages from the bus into dialog lines on screen. Handle is the path both presenters
 * share: it hides the panel for a message that is not theirs, or else brings the panel up, sets
 * the text and passes the message to ShowLine, where the subclass sets its portraits. Message
 * elements are read by position, so the size of the data tells which of them were given. A new
 * line stops a running hide, and a hide stops a running appearance, so that the two do not work
 * against each other.
 */
#include "tutorials/dialog/presenters.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/state_machine.h"
#include "engine/data/lists.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "foundation/messaging/message_manager.h"
#include "tutorials/overlay/target_frame.h"
#include "tutorials/steps/dialog_steps.h"
#include "tutorials/tutorial.h"
#include "widgets/popup.h"

namespace plume {
namespace {

constexpr float kBounceScale = 1.01f;
constexpr float kBounceSeconds = 0.15f;

/// The elements of the message.
enum Element : size_t { kType, kLine, kPicture, kStatus1 = kPicture, kPicture1, kStatus2, kPicture2 };

/// Null for a presenter that stands outside a tutorial.
const Node* StepAround(const Component& presenter) {
    const Tutorial* tutorial = presenter.node().GetInParents<Tutorial>();
    return tutorial != nullptr ? tutorial->steps->CurrentState() : nullptr;
}

// Speaking plays its state on every call, but listening only on a change: a character who was
// hidden fades in dimmed, one who spoke dims, and one who already listened keeps its pose. Both
// characters name their states "NPC1...", so the second one plays these too.
void ShowStatus(Node& character, Animator& animator, int status, int& remembered) {
    // This must be read before SetActive changes it.
    const bool wasShown = character.IsActive();
    character.SetActive(status != npc_status::kHidden);
    if (status == npc_status::kSpeaks) {
        animator.Play("NPC1Appear");
    } else if (status == npc_status::kListens && !wasShown) {
        animator.Play("NPC1AppearListen");
    } else if (status == npc_status::kListens && remembered != status) {
        animator.Play("NPC1Listen");
    }
    remembered = status;
}

}  // namespace

void DialogPresenter::OnCreate() {
    dialogPanel->SetActive(false);
    Bus().AddSubcriber(LarkMessageType::TutorialDialog, *this);
    // A line arrives already translated, so its label cannot follow the language by itself.
    localization::OnLanguageChanged().Connect(*this, [this] {
        const Node* step = StepAround(*this);
        const DialogStep* speaker = step != nullptr ? step->Get<DialogStep>() : nullptr;
        if (speaker != nullptr && speaker->dialogType == dialogType) dialog->SetText(speaker->Line());
    });
}

void DialogPresenter::OnUpdate() {
    const Node* step = StepAround(*this);
    const TutorialTapArea* area = step != nullptr ? step->GetInChildren<TutorialTapArea>() : nullptr;
    // The search also finds areas deeper down, such as the one inside a target frame. Only a
    // direct child of the step counts, since a nested one asks for a tap on its target.
    continueSign->SetActive(area != nullptr && area->interactable && area->node().Parent() == step);
}

void DialogPresenter::Handle(const Message& message) {
    const int type = message.Get<int>(kType);
    // The release type, -2, then fails the check below like any foreign type, so the panel hides
    // as well.
    if (type == dialog_type::kRelease) Bus().RemoveSubcriber(LarkMessageType::TutorialDialog, *this);
    if (type != dialogType || message.data.size() <= kLine) {
        // A hide already under way is left alone, so further messages do not restart its wait.
        if (dialogPanel->IsActive() && !hiding_.IsRunning()) hiding_ = StartRoutine(HideDialog());
        return;
    }
    hiding_.Stop();
    // A panel that is sinking away is still active, but it counts as not showing and has to appear
    // again.
    const bool wasShowing = dialogPanel->IsActive() && animator->CurrentState() != "Disappear";
    if (!wasShowing) {
        dialogPanel->SetActive(true);
        ui::StopAppearing(appearing_, *animator);
        appearing_ = ui::AppearWhenDrawable(*this, *animator, "Appear");
    }
    dialog->SetText(message.Get<std::string>(kLine));
    ShowLine(message, wasShowing);
}

Routine DialogPresenter::HideDialog() {
    ui::StopAppearing(appearing_, *animator);
    if (animator->CurrentState() != "Disappear") animator->Play("Disappear");
    co_await NextFrame();
    // The wait is in real time, as the animator runs on it. Switching the panel off sooner would
    // cut the animation short.
    co_await RealSeconds(animator->CurrentLength());
    dialogPanel->SetActive(false);
}

// The result points into sprNPC or at its first entry, so the list must not be empty, nor change
// while the result is in use.
const std::string& DialogPresenter::PictureFor(std::string_view name) const {
    const std::string* listed = FindIf(sprNPC, [name](const std::string& picture) { return picture == name; });
    return listed != nullptr ? *listed : sprNPC.front();
}

void DialogController::ShowLine(const Message& message, bool wasShowing) {
    if (wasShowing) {
        Node& box = *node().Children().front();
        // The scale goes back to 1 first, so a bounce that the next line cuts short does not
        // become the start of the new one.
        tween::Scale(box.Scaled(1), kBounceScale, kBounceSeconds).Yoyo(2).RealTime();
    }
    if (message.data.size() > kPicture) SetNPCImage(message.Get<std::string>(kPicture));
}

void DialogController::SetNPCImage(std::string_view name) const {
    NPCImage->SetSprite(PictureFor(name));
}

void ConversationDialogController::ShowLine(const Message& message, bool /*wasShowing*/) {
    log::Debug("ConversationDialogController {}", message.Get<std::string>(kLine));
    // kStatus1 shares index 2 with kPicture, so a full conversation message has six elements:
    // type, line, then status and picture twice. With fewer than four the first character stays as
    // it was; with fewer than six the second is hidden.
    if (message.data.size() > kPicture1) {
        ShowStatus(*goNPC1, *aniNPC1, message.Get<int>(kStatus1), currentStateNPC1);
        if (goNPC1->IsActive()) SetNPC1Image(message.Get<std::string>(kPicture1));
    }
    if (message.data.size() <= kPicture2) {
        goNPC2->SetActive(false);
        return;
    }
    ShowStatus(*goNPC2, *aniNPC2, message.Get<int>(kStatus2), currentStateNPC2);
    if (goNPC2->IsActive()) SetNPC2Image(message.Get<std::string>(kPicture2));
}

void ConversationDialogController::SetImage(Image& image, Image& twin, std::string_view name) const {
    image.SetSprite(PictureFor(name));
    // The stand-in picture is the speaker's alone; the dimmed twin keeps what it showed.
    if (Contains(sprNPC, name)) twin.SetSprite(name);
}

}  // namespace plume
