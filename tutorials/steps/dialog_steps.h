#pragma once

#include <string>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/core/state_machine.h"
#include "tutorials/dialog/presenters.h"

namespace plume {

/// A step that says one line and waits for a tap.
class DialogStep : public State {
public:
    int dialogType = dialog_type::kSolo;
    /// The line's text key; empty for no line.
    std::string key;
    /// Real seconds from the tap to the next step.
    float delay = 0;
    /// Hands, frames and tap areas, which the tap hides.
    std::vector<Ref<Node>> childs;
    bool hasClickChangeState = false;

    /// Ends the step. Only the first call after an entry counts.
    void OnClickChangeState();
    /// In the current language; the key itself when it has no text.
    std::string Line() const;

protected:
    /// Sends the line, if there is one, with the picture, if there is one.
    void Say(const std::string& picture) const;
    virtual void OnTapped() {}
    /// The step has switched itself off.
    virtual void GoOn() { Next(); }

private:
    Routine DelayChangeState();
};

/// A dialog step that shows its children on entry, and can hold the game still.
class PausingDialogStep : public DialogStep {
public:
    bool shouldPauseGame = true;
    /// In game seconds.
    float delayPauseGame = 0;

protected:
    virtual void SendLine() const = 0;

private:
    void OnEnable() final;
    void OnTapped() final { pausing_.Stop(); }
    static Routine DelayPauseGame(bool shouldPauseGame, float delayPauseGame);

    RoutineHandle pausing_;
};

/// A line of one character.
class GreetingTutorialState : public PausingDialogStep {
public:
    static constexpr const char* kOrderInfoTutorial = "TutShowOrderInfo";

    std::string npcImage;
    /// At level 2, the tutorial that explains an order's items follows this step once.
    bool shouldShowTutOrder = false;
    Template pfTutShowOrderInfo{std::string("Tutorials/") + kOrderInfoTutorial};

private:
    void SendLine() const override { Say(npcImage); }
    void GoOn() override;
};

/// A line between two characters.
class ConversationTutorialState : public PausingDialogStep {
public:
    ConversationTutorialState() { dialogType = dialog_type::kConversation; }

    int NPC1Status = npc_status::kHidden;
    int NPC2Status = npc_status::kHidden;
    std::string npcImage1;
    std::string npcImage2;

private:
    void SendLine() const override;
};

/// Ends the dialog step on the same node as the script.
void EndStep(const Component& script);

}  // namespace plume
