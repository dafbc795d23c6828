#pragma once

// The steps and helpers that say no line through a presenter: story pages, waits, the skip and the end.

#include <string>

#include "engine/core/state_machine.h"
#include "tutorials/dialog/presenters.h"

namespace plume {

class RewardPanelController;
class VertexRevealAnimation;

/// A page of a story. A tap shows the rest of its text; another turns the page.
class StoryState : public State {
public:
    Ref<VertexRevealAnimation> DisplayText;
    bool hasClickChangeState = false;
    bool isShowingText = false;

    void OnClickChangeState();
    void OnFinishTextAnimation();

private:
    void OnEnable() override;
};

class TimeDelayTutorialState : public State {
public:
    /// In real seconds.
    float delay = 0;

private:
    void OnStart() override { StartRoutine(WaitAndGoOn()); }
    Routine WaitAndGoOn() const;
};

/// Goes on at once when no reward pop-up is open, and otherwise as soon as that has closed.
Routine NextAfterRewardPopup(Ref<State> step);

class WaitPanelDiscoveryTutorial : public State {
    void OnStart() override { StartRoutine(NextAfterRewardPopup(this)); }
};

class BtnSkipController : public Component {
public:
    Ref<plume::StateMachine> StateMachine;
    /// What the report calls the story.
    std::string TextSkip;
    int goToStateIndex = 0;

    void OnBtnSkipClick() const;
};

/// Hides the presenters whenever its node is switched on.
class HideTutorialDialog : public Component {
public:
    int dialogId = dialog_type::kNone;

private:
    void OnEnable() override;
};

/// Destroys a node some real time after its own is switched on.
class DelayDestroy : public Component {
public:
    Ref<Node> Go;
    int DelayMilisec = 0;

private:
    void OnEnable() override { Go->DestroyAfter(RealSeconds(DelayMilisec / 1000.0)); }
};

}  // namespace plume
