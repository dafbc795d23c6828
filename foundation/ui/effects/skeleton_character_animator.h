#pragma once

#include <string_view>

#include "engine/animation/animator.h"

namespace plume {

/// How the restaurant drives a character whose skeleton is played by an animator.
class SkeletonCharacterAnimator : public Component {
public:
    Ref<Animator> skeletonAnimator;
    bool isFlip = false;

    void SetSortingOrder(int sortingOrder) const { skeletonAnimator->node().sortingOrder = sortingOrder; }
    /// Mirrors the character, so that it faces the other way.
    void SetFlip(bool flip) {
        isFlip = flip;
        skeletonAnimator->node().scale = {flip ? -1.0f : 1.0f, 1};
    }
    void PlayAnimation(std::string_view anim) const { skeletonAnimator->Play(anim); }
    void SetTrigger(std::string_view triggerName) const { skeletonAnimator->SetTrigger(triggerName); }
    void SetFloat(std::string_view name, float value) const { skeletonAnimator->SetFloat(name, value); }
    /// Clears every trigger that is pending.
    void ResetTrigger() const { skeletonAnimator->ResetTriggers(); }
};

}  // namespace plume
