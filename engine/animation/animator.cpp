/*
 * Runs named states, at most one on each layer, and calls their poses and hooks as time passes.
 * Each update first looks for one transition to take and then moves every layer on, so a state
 * entered by a transition is advanced in the same update. The layers point at entries of the state
 * map, whose addresses stay put when more states are added.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace plume {

Animator& Animator::AddState(std::string name, AnimatorState state) {
    if (state.layer >= LayerCount()) layers_.resize(state.layer + 1);
    states_[std::move(name)] = std::move(state);
    return *this;
}

Animator& Animator::AddTransition(std::string from, std::string to, Condition condition) {
    transitions_.push_back({std::move(from), std::move(to), std::move(condition)});
    return *this;
}

void Animator::Play(std::string_view name) {
    const auto found = states_.find(name);
    if (found == states_.end()) return log::Missing("animation state", fmt::format("{} of {}", name, node().name));
    const AnimatorState& state = found->second;
    // Replaces the whole layer entry, which sets its time and hasEnded back, so playing the
    // current state again restarts it.
    layers_[state.layer] = {.state = &*found};
    // A state without length shows its end pose at once.
    if (state.pose) state.pose(state.length > 0 ? 0 : 1);
    for (const auto& hook : state.hooks) hook->OnStateEnter(*this);
}

const Animator::States::value_type* Animator::Playing(int layer) const {
    return layer < LayerCount() ? layers_[layer].state : nullptr;
}

std::string_view Animator::CurrentState(int layer) const {
    return Playing(layer) != nullptr ? Playing(layer)->first : std::string_view();
}

float Animator::CurrentLength(int layer) const {
    return Playing(layer) != nullptr ? Playing(layer)->second.length : 0;
}

bool Animator::CurrentHasTag(std::string_view tag, int layer) const {
    return Playing(layer) != nullptr && Playing(layer)->second.tag == tag;
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters_[std::string(name)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found != parameters_.end() ? found->second : 0;
}

// A trigger is held once however often it is set, and stays until a condition takes it or
// ResetTriggers clears it.
void Animator::SetTrigger(std::string_view name) {
    if (!HasTrigger(name)) triggers_.emplace_back(name);
}

bool Animator::HasTrigger(std::string_view name) const {
    return std::ranges::find(triggers_, name) != triggers_.end();
}

bool Animator::TakeTrigger(std::string_view name) {
    return std::erase(triggers_, name) > 0;
}

void Animator::OnEnable() {
    if (defaultState.empty() || Playing(0) != nullptr) return;
    Play(defaultState);
}

void Animator::OnDisable() {
    // A node that is switched off and on starts over; an animator that is only disabled goes on where it was.
    if (!node().IsActiveInScene() && !defaultState.empty()) std::ranges::fill(layers_, Layer{});
}

void Animator::OnUpdate() {
    for (const Transition& transition : transitions_) {
        // Throws for a target that was not added with AddState.
        const std::string_view current = CurrentState(states_.at(transition.to).layer);
        const bool applies = transition.from.empty() ? current != transition.to : current == transition.from;
        // The condition runs only where the transition applies, so a trigger is not used up by a
        // transition that starts from some other state.
        if (!applies || !transition.condition(*this)) continue;
        Play(transition.to);
        break;
    }
    for (int layer = 0; layer < LayerCount(); ++layer) {
        Advance(layer, (onRealTime ? Time().RealDelta() : Time().Delta()) * speed);
    }
}

void Animator::Advance(int layer, float seconds) {
    if (Playing(layer) == nullptr) return;
    const AnimatorState& state = Playing(layer)->second;
    Layer& playing = layers_[layer];
    if (!playing.hasEnded) {
        playing.time += seconds;
        if (state.loops && state.length > 0) playing.time = std::fmod(playing.time, state.length);
        // With a length of 0.5, a step from 0.48 to 0.52 ends the state, which shows pose 1. A
        // looping state wraps to 0.02 instead and does not end, so its next is not used.
        playing.hasEnded = playing.time >= state.length;
        if (state.pose) state.pose(playing.hasEnded ? 1 : playing.time / state.length);
    }
    for (const auto& hook : state.hooks) hook->OnStateUpdate(*this);
    // A hook may have played another state on this layer; that clears hasEnded, and the old
    // state's next is then left alone.
    if (playing.hasEnded && !state.next.empty()) Play(state.next);
}

}  // namespace plume
