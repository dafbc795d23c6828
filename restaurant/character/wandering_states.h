#pragma once

#include "engine/core/state_machine.h"

/// How the chef passes the time: rests, picks a spot, walks there, and rests again.
namespace plume {

class PathAgent;
class SkeletonCharacterAnimator;

class IdleState : public State {
public:
    /// Whole seconds, up to but not including the second.
    int idleMin = 3;
    int idleMax = 9;

private:
    void OnEnable() override { StartRoutine(Rest()); }
    Routine Rest() const;
};

class RandomDestinationState : public State {
public:
    /// Their positions are points of the world.
    std::vector<Ref<Node>> destinations;
    Ref<PathAgent> destinationSetter;

private:
    void OnEnable() override;
};

class MovingState : public State {
public:
    Ref<SkeletonCharacterAnimator> characterAnimator;
    Ref<PathAgent> destinationSetter;
    std::string nextState;

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool targetFlip = false;
};

}  // namespace plume
