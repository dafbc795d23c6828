#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace plume {

class Animator;

/// Code that sits on a state of an animator.
class StateHook {
public:
    virtual ~StateHook() = default;
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/) {}
};

struct AnimatorState {
    /// In seconds.
    float length = 0;
    /// Sets whatever the state moves, for the share `t` (0 to 1) of its length.
    std::function<void(float t)> pose;
    bool loops = false;
    /// The state that follows when this one has played to its end.
    std::string next;
    std::string tag;
    /// Layers play side by side, one state each.
    int layer = 0;
    std::vector<std::shared_ptr<StateHook>> hooks;
};

/// Plays states by name. When it is enabled it enters its default state, if it has one; a state that has played to its
/// end holds its last pose.
class Animator : public Component {
public:
    using Condition = std::function<bool(Animator&)>;

    std::string defaultState;
    /// Plays on while the time scale is 0.
    bool onRealTime = false;
    float speed = 1;

    Animator& AddState(std::string name, AnimatorState state);
    /// Changes from a state (any, when `from` is empty) to another once `condition` holds.
    Animator& AddTransition(std::string from, std::string to, Condition condition);

    /// Starts a state from its beginning and shows its first pose at once. An unknown state is reported.
    void Play(std::string_view name);
    bool HasState(std::string_view name) const { return states_.contains(name); }

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    /// These three read as empty or zero for a layer that plays nothing.
    std::string_view CurrentState(int layer = 0) const;
    float CurrentLength(int layer = 0) const;
    bool CurrentHasTag(std::string_view tag, int layer = 0) const;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetTrigger(std::string_view name);
    bool HasTrigger(std::string_view name) const;
    /// For conditions: true once after `SetTrigger`.
    bool TakeTrigger(std::string_view name);
    void ResetTriggers() { triggers_.clear(); }

private:
    using States = std::map<std::string, AnimatorState, std::less<>>;
    struct Layer {
        const States::value_type* state = nullptr;
        float time = 0;
        bool hasEnded = false;
    };
    struct Transition {
        std::string from;
        std::string to;
        Condition condition;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Advance(int layer, float seconds);
    const States::value_type* Playing(int layer) const;

    States states_;
    std::vector<Transition> transitions_;
    std::vector<Layer> layers_;
    std::map<std::string, float, std::less<>> parameters_;
    std::vector<std::string> triggers_;
};

}  // namespace plume
