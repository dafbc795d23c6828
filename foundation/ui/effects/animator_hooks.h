#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace plume {

/// Switches the animator off once each of its layers is in a state tagged "Disable".
class AutoDisableAnimator : public StateHook {
public:
    void OnStateUpdate(Animator& animator) override;
};

/// Leaves its state for `nextState` after a short random while, so that a group of things does not move as one.
class RandomDelayAnimatorState : public StateHook {
public:
    /// In seconds of real time.
    float maxDelay = 0.2f;
    std::string nextState = "Appear";

    void OnStateEnter(Animator& animator) override;
};

}  // namespace plume
