#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tutorials/overlay/drag_hand.h"
#include "tutorials/overlay/target_frame.h"
#include "tutorials/steps/dialog_steps.h"

namespace plume {

class PanelDialogStep;
class Tutorial;

/// The step that a `Script` has just added, to be refined in a chain.
class Step {
public:
    Step(Node& node, TutorialTapArea* tapArea) : node_(node), tapArea_(tapArea) {}

    /// Puts a script on the step.
    template <class T, class... Args>
    Step With(Args&&... args) const {
        node_.Add<T>(std::forward<Args>(args)...);
        return *this;
    }
    /// The tap calls an operation of a script that the step has been given.
    template <class T, class Operation>
    Step Calls(Operation T::*operation) const {
        T& script = *Ref<T>(node_.Get<T>());
        tapArea_->onClick.Connect(script, [&script, operation] { (script.*operation)(); });
        return *this;
    }
    Step Calls(Action action) const;
    /// The tap presses the very button that the step points at.
    Step Presses() const;
    /// The tap does not end the step: one of its scripts will.
    Step Stays() const;
    /// Leaves the screen bright, for the player to look at it.
    Step Undimmed() const;
    /// Holds the game still until the tap, once that many seconds have let things land.
    Step Paused(float afterSeconds) const;
    /// Real seconds in which to watch what the tap has done.
    Step Lingers(float seconds) const;
    /// At level 2, the lesson on an order's items follows.
    Step LeadsToOrderInfo() const;

private:
    Node& node_;
    TutorialTapArea* tapArea_;
};

/// Builds a tutorial from its lines, in the order they are played. A line is a portrait and a text key.
///
///     script.Say(kChef, "tut_stuck_full");
///     script.Ask(kChef, "tut_stuck_basket", Basket()).Calls(&MergeGamePlayTutorial::OnClickInventoryBtn);
class Script {
public:
    /// Who of two characters says a line.
    enum class Speaker { Left, Right };

    Script(Node& parent, std::string_view id);

    Tutorial& tutorial() const { return tutorial_; }
    /// The pop-ups that the tutorial explains. It steps aside for any other.
    void Explains(std::vector<std::string> popups) const;
    /// The tutorial is dropped if this has gone by the time its turn comes.
    void Needs(Target subject) const;

    // A tap anywhere ends these.

    Step Page(std::string_view picture, const std::string& key);
    Step Say(const char* portrait, std::string key);
    Step Talk(const char* left, const char* right, Speaker speaker, std::string key);
    /// With a frame around the target. Without a target, a script on the step chooses one.
    Step Show(const char* portrait, std::string key, Target target = {});

    // These wait for the player to do what the hand shows.

    /// A tap on the target. Without a target, a script on the step chooses one.
    Step Ask(const char* portrait, std::string key, Target target = {});
    /// A drag, which the listener step `Listener` chooses and waits for.
    template <class Listener, class... Args>
    void AskToDrag(const char* portrait, std::string key, Args&&... args) {
        Node& step = AddLine(portrait, std::move(key)).node();
        step.Add<Listener>(std::forward<Args>(args)...).handTutorial = AddDrag(step);
    }
    /// A tap on the target, or anywhere when there is none, by one of the panel steps.
    template <class PanelStep>
    Step AskPanel(const char* portrait, std::string key, Target target = {}) {
        return SetUpPanelStep(AddStep(key).Add<PanelStep>(), portrait, key, std::move(target));
    }

    // These show nothing, and take the player's touches all the same.

    Step Wait(float seconds);
    void WaitForReward();

    /// The steps so far get a button that skips to the next one.
    void SkipLeadsHere() const;
    /// Adds the step that ends every tutorial, and returns the tutorial's root.
    Node& Finish();

private:
    Node& AddStep(std::string name) const;
    Node& AddSilentStep(std::string name) const;
    GreetingTutorialState& AddLine(const char* portrait, std::string key) const;
    static DragHand& AddDrag(Node& step);
    Step SetUpPanelStep(PanelDialogStep& step, const char* portrait, const std::string& key, Target target) const;

    Tutorial& tutorial_;
};

}  // namespace plume
