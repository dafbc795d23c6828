#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "foundation/messaging/message.h"

namespace plume {

class Animator;
class Image;
class Label;

/// The first element of the message `TutorialDialog`: whom the line is for.
namespace dialog_type {
inline constexpr int kSolo = 0;
inline constexpr int kConversation = 1;
/// Every presenter hides.
inline constexpr int kNone = -1;
/// Every presenter hides and stops listening.
inline constexpr int kRelease = -2;
}  // namespace dialog_type

/// What a character does during a line of a conversation.
namespace npc_status {
inline constexpr int kHidden = 0;
inline constexpr int kSpeaks = 1;
inline constexpr int kListens = 2;
}  // namespace npc_status

/// Shows the tutorial lines of its type, and hides for any other.
class DialogPresenter : public Component, public IMessageHandle {
public:
    int dialogType = 0;
    Ref<Label> dialog;
    /// Has the states "Appear" and "Disappear".
    Ref<Animator> animator;
    Ref<Node> dialogPanel;
    /// Shown on a line that a tap anywhere ends.
    Ref<Node> continueSign;
    /// The first stands in for a picture that is not listed.
    std::vector<std::string> sprNPC;

    void Handle(const Message& message) final;

protected:
    /// `wasShowing` is false when the panel has just been told to appear.
    virtual void ShowLine(const Message& message, bool wasShowing) = 0;
    const std::string& PictureFor(std::string_view name) const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine HideDialog();

    RoutineHandle hiding_;
    RoutineHandle appearing_;
};

/// A line beside the portrait of whoever says it.
class DialogController : public DialogPresenter {
public:
    static DialogController& Build(Node& parent);

    Ref<Image> NPCImage;

    void SetNPCImage(std::string_view name) const;

private:
    void ShowLine(const Message& message, bool wasShowing) override;
};

/// A line under two characters, of whom the one that listens is dimmed.
class ConversationDialogController : public DialogPresenter {
public:
    static ConversationDialogController& Build(Node& parent);

    Ref<Node> goNPC1;
    Ref<Node> goNPC2;
    Ref<Animator> aniNPC1;
    Ref<Animator> aniNPC2;
    Ref<Image> NPCImage1;
    Ref<Image> NPCImage2;
    /// The dimmed twins.
    Ref<Image> NPCImage1_off;
    Ref<Image> NPCImage2_off;
    int currentStateNPC1 = npc_status::kHidden;
    int currentStateNPC2 = npc_status::kHidden;

    void SetNPC1Image(std::string_view name) const { SetImage(*NPCImage1, *NPCImage1_off, name); }
    void SetNPC2Image(std::string_view name) const { SetImage(*NPCImage2, *NPCImage2_off, name); }

private:
    void ShowLine(const Message& message, bool wasShowing) override;
    void SetImage(Image& image, Image& twin, std::string_view name) const;
};

}  // namespace plume
