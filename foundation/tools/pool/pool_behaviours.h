#pragma once

#include <string>

#include "engine/core/scenes.h"

namespace plume {
class Animator;
class ParticleEffect;
}  // namespace plume

/// What a template carries to go back to the pool by itself, or to get into it early.
namespace plume::Brenmar::Tools {

/// Gives its node back `delay` seconds of game time after each time it becomes active.
class AutoDeActiveAfterDelay : public Component {
public:
    float delay = 0;

private:
    void OnEnable() override;
};

/// Plays a state each time its node becomes active, and gives the node back when that is over.
class AutoDespawnAfterFinishAnimation : public Component {
public:
    /// Left at 0, it becomes the length of the state.
    float delay = 0;
    std::string animationName;
    bool PlayOnAwake = true;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Animator> animator;
};

/// Watches the particle effect on its node, and those below it, until the last particle has died.
class ParticleWatcher : public Component {
public:
    /// Acts on the parent instead of on its own node.
    bool isGotParrent = false;

private:
    virtual void OnDied(Node& target) = 0;
    void OnStart() override;
    void OnUpdate() override;

    Ref<ParticleEffect> ps;
};

/// Gives a particle effect back once it has died.
class AutoDespawnParticle : public ParticleWatcher {
    void OnDied(Node& target) override;
};

/// Switches a particle effect off once it has died.
class AutoDeactiveParticle : public ParticleWatcher {
    void OnDied(Node& target) override { target.SetActive(false); }
};

/// Parks one copy of a template when it starts.
class AutoPreloadFromAddress : public Component {
public:
    Template item;

private:
    void OnStart() override;
};

}  // namespace plume::Brenmar::Tools
