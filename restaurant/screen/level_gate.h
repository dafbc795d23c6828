#pragma once

#include "engine/core/component.h"
#include "foundation/messaging/message.h"

namespace plume {

/// Keeps a button hidden until the player reaches the level from which it does something, and shows it as soon as a
/// level-up in the open scene gets there.
class LevelGate : public Component, public IMessageHandle {
public:
    Ref<Node> gated;
    int fromLevel = 1;

    void Handle(const Message& /*message*/) override { Refresh(); }

private:
    void OnCreate() override;
    void Refresh() const;
};

}  // namespace plume
