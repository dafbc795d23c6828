#pragma once

#include <string>

#include "engine/core/node.h"
#include "foundation/messaging/message.h"

namespace plume {

/// Moves on to another scene as soon as its own is ready.
class AutoLoadScene : public Component, public IMessageHandle {
public:
    std::string sceneName;
    bool isCurrentFromStore = false;
    bool isNextFromStore = true;

    void Handle(const Message& message) override;

private:
    void OnStart() override;
};

}  // namespace plume
