/*
 * Holds two animator state hooks: one switches off an animator that has finished, the other delays
 * a change of state.
 */
#include "foundation/ui/effects/animator_hooks.h"

#include <cmath>

#include "engine/core/random.h"

namespace plume {

void AutoDisableAnimator::OnStateUpdate(Animator& animator) {
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        if (!animator.CurrentHasTag("Disable", layer)) return;
    }
    animator.SetEnabled(false);
}

void RandomDelayAnimatorState::OnStateEnter(Animator& animator) {
    // Cut to whole milliseconds: 0.1237 seconds becomes 0.123.
    const double milliseconds = std::trunc(random::Range(0, maxDelay) * 1000);
    animator.After(RealSeconds(milliseconds / 1000), [&animator, state = nextState] { animator.Play(state); });
}

}  // namespace plume
