#pragma once

#include "engine/core/node.h"

namespace plume {

/// Runs an action every time its node is switched off or destroyed.
class CallbackWhenClose : public Component {
public:
    /// Replaces the earlier action. Wrap one that needs its owner in `WhileAlive`: a scene goes in no set order.
    void SetActionAfterClose(Action action) { callBackWhenClose = std::move(action); }

private:
    void OnDisable() override {
        // A copy, since the action may set the next one.
        if (const Action action = callBackWhenClose) action();
    }

    Action callBackWhenClose;
};

}  // namespace plume
