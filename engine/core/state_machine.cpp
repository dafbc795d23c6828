/*
 * Switches child nodes on and off so that `current_` is the one entered last. Every way of
 * changing state ends in `ChangeState(Node&)`, which leaves the old state before it activates the
 * new one.
 */
#include "engine/core/state_machine.h"

#include <algorithm>

#include "engine/core/log.h"

namespace plume {

void StateMachine::OnCreate() {
    for (Node* state : node().Children()) {
        // A state entered before the machine woke stays on.
        if (current_ != state) state->SetActive(false);
    }
}

void StateMachine::OnStart() {
    if (current_) return;
    if (defaultState) {
        ChangeState(*defaultState);
    } else if (node().ChildCount() > 0) {
        ChangeState(0);
    }
}

Node* StateMachine::ChangeState(Node& state) {
    if (current_ != &state) Exit();
    // Set before the activation, so code that runs on entry already sees the new current state.
    current_ = state;
    state.SetActive(true);
    return &state;
}

Node* StateMachine::ChangeState(int index) {
    const std::vector<Node*> states = node().Children();
    if (index >= 0 && index < std::ssize(states)) return ChangeState(*states[index]);
    log::Warning("{} has no state {}", node().name, index);
    return nullptr;
}

Node* StateMachine::ChangeState(std::string_view name) {
    for (Node* state : node().Children()) {
        if (state->name == name) return ChangeState(*state);
    }
    log::Warning("{} has no state \"{}\"", node().name, name);
    return nullptr;
}

Node* StateMachine::Next() {
    if (!current_) return ChangeState(0);
    const std::vector<Node*> states = node().Children();
    const auto current = std::ranges::find(states, current_.Get());
    // Of three states, the second has 2 left counting itself and moves on; the third has 1 and
    // stays. A current node that is no longer a child gives 0 and stays as well.
    return states.end() - current > 1 ? ChangeState(**(current + 1)) : current_.Get();
}

void StateMachine::Exit() {
    // `current_` is emptied first, so code that runs on leaving finds no current state.
    if (const Ref<Node> left = std::exchange(current_, nullptr)) left->SetActive(false);
}

StateMachine& State::Machine() const {
    // Starts at the parent, so a state whose node carries a machine of its own still finds the
    // outer one.
    return *Ref<StateMachine>(node().Parent()->GetInParents<StateMachine>());
}

}  // namespace plume
