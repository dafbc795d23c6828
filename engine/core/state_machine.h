#pragma once

#include <string_view>

#include "engine/core/node.h"

namespace plume {

/// Treats the children of its node as states, of which one at most is active. When it wakes it switches them all off;
/// when it starts it enters `defaultState`, or else the first child, unless a state was entered by then.
class StateMachine : public Component {
public:
    Ref<Node> defaultState;

    Node* CurrentState() const { return current_.Get(); }
    /// Leaves the current state and enters another. Changing to the current state enters it again only if it has
    /// switched itself off. An unknown state is logged and changes nothing.
    Node* ChangeState(Node& state);
    Node* ChangeState(int index);
    Node* ChangeState(std::string_view name);
    /// Enters the next child; on the last one, stays where it is.
    Node* Next();
    void Exit();

    /// Builds a state: a child that fills the machine's node and starts switched off.
    Node& AddState(std::string name) { return node().AddChild(std::move(name)).Stretch().SetActive(false); }

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Node> current_;
};

/// A component on a child of a `StateMachine`. It hears `OnEnable` on every entry, and `OnStart` on the first.
class State : public Component {
public:
    StateMachine& Machine() const;
    Node* Next() const { return Machine().Next(); }
    Node* ChangeState(std::string_view name) const { return Machine().ChangeState(name); }
};

}  // namespace plume
