#pragma once

#include "tutorials/steps/dialog_steps.h"

namespace plume {

class Button;

/// A dialog step whose button also opens one of the restaurant's panels. It never pauses the game. Its `key` is the
/// line's text key and a mode as well: "1" is the step that opens the panel.
class PanelDialogStep : public DialogStep {
public:
    std::string npcImage;
    Ref<Button> interactBtn;
    /// Has an animator with the states "Appear" and "Disappear" on or below it.
    Ref<Node> dialogCanvas;

protected:
    /// The dialog appears for this step, and disappears at its tap to leave the screen to the panel.
    virtual bool IsOpeningStep() const { return key == "1"; }
    virtual void OnInteract() = 0;

private:
    void OnEnable() final;
    void OnStart() final;
    void OnTapped() final;
};

/// Opens the daily missions; with any other key, claims the first of them.
class DailyMissionTutorialState : public PanelDialogStep {
    void OnInteract() override;
};

class PiggyBankTutorialState : public PanelDialogStep {
    void OnInteract() override;
};

/// Opens the collection book. No step follows it.
class CollectionTutorialState : public PanelDialogStep {
    void OnInteract() override;
    void GoOn() override {}
};

/// Starts the first matching game.
class MiniGameTutorialState : public PanelDialogStep {
public:
    static void OnClickTut();

private:
    void OnInteract() override;
};

/// Leads to the first drawing game: "1" announces it, "2" opens the hub and "3" starts the game.
class MiniGame1TutorialState : public PanelDialogStep {
public:
    static void OnClickTut();

private:
    bool IsOpeningStep() const override { return key == "1" || key == "2"; }
    void OnInteract() override;
};

}  // namespace plume
