/*
 * Lets pooled nodes go back by themselves, after a delay, an animation or the death of their
 * particles, and lets a template be preloaded. The timed ones start again at each activation,
 * while the particle watcher looks again at every update.
 */
#include "foundation/tools/pool/pool_behaviours.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "foundation/tools/pool/smart_pool.h"

namespace plume::Brenmar::Tools {
namespace {

// The node is held by a `Ref` of the routine's own, which outlasts the call that started it.
Routine DespawnAfter(Ref<Node> instance, float seconds) {
    co_await Seconds(seconds);
    SmartPool::Instance().Despawn(*instance);
}

// Searches the whole subtree and stops at the first effect that is still alive.
bool HasLiveParticles(const Node& top) {
    const ParticleEffect* effect = top.Get<ParticleEffect>();
    if (effect != nullptr && effect->IsAlive()) return true;
    return std::ranges::any_of(top.StoredChildren(), [](const auto& child) { return HasLiveParticles(*child); });
}

}  // namespace

void AutoDeActiveAfterDelay::OnEnable() {
    StartRoutine(DespawnAfter(node(), delay));
}

void AutoDespawnAfterFinishAnimation::OnCreate() {
    animator = node().GetInChildren<Animator>();
}

void AutoDespawnAfterFinishAnimation::OnEnable() {
    if (!PlayOnAwake) return;
    animator->Play(animationName);
    // Must follow `Play`, since it asks for the length of the state now playing. The result is
    // kept, so later activations reuse it.
    if (delay == 0) delay = animator->CurrentLength();
    StartRoutine(DespawnAfter(node(), delay));
}

void ParticleWatcher::OnStart() {
    ps = node().Get<ParticleEffect>();
}

void ParticleWatcher::OnUpdate() {
    // Without an effect on the node itself nothing happens, even if nodes below it have one.
    if (ps && !HasLiveParticles(node())) OnDied(isGotParrent ? *node().Parent() : node());
}

void AutoDespawnParticle::OnDied(Node& target) {
    SmartPool::Instance().Despawn(target);
}

void AutoPreloadFromAddress::OnStart() {
    SmartPool::Instance().Preload(item, 1);
}

}  // namespace plume::Brenmar::Tools
