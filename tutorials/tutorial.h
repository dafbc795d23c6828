#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace plume {

class Shade;
class StateMachine;

/// Carried by a step during which the rest of the screen is dimmed.
class DimsScreen : public Component {};

/// The root of a tutorial. Tutorials play one at a time, in the order they were started. The one that plays takes every
/// touch, steps aside for any pop-up that is not part of its lesson, and leaves the screen as it found it.
class Tutorial : public Component {
public:
    /// The one whose turn it is, whether or not it has begun; null when there is none.
    static Tutorial* Current();
    static Tutorial& Of(const Component& part);

    std::string id;
    /// Everything that it shows; switched off until it begins.
    Ref<Node> overlay;
    /// Its last state fades the tutorial out and destroys it.
    Ref<StateMachine> steps;
    Ref<Shade> shade;
    /// The one-character dialog, which is kept clear of what a step points at.
    Ref<Node> dialog;
    /// The names of the pop-ups that it explains.
    std::vector<std::string> ownPopups;
    /// Holds it back until this is true.
    std::function<bool()> canBegin;
    /// Asked when its turn comes.
    std::function<bool()> isStillDue;

    /// It is on the screen and takes the touches.
    bool IsShowing() const { return hasBegun_ && !isAside_; }
    /// Everything that the step points at has been found.
    bool IsOnTarget() const { return isOnTarget_; }

    /// Draws the node, and lets it be touched, at that sorting order until `LowerAll`.
    void Lift(Node& lifted, int order);
    void LowerAll();
    /// Leaves out the steps that are still to come.
    void End() const;

private:
    struct Lifted {
        Ref<Node> node;
        int order;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    bool IsForeignPopupOpen() const;
    void BeginWhenFree();
    void StepAside(bool isAside);
    /// The restaurant's buttons slide away for story pages and conversations.
    void ClearStageForStory();
    void PlaceDialog(const Rect* keptClear, bool isDimmed) const;

    std::vector<Lifted> lifted_;
    float timeScaleBeforeAside_ = 1;
    bool hasBegun_ = false;
    bool isAside_ = false;
    bool isOnTarget_ = false;
    bool isTellingStory_ = false;
};

}  // namespace plume
