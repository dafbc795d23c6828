#pragma once

#include "foundation/messaging/message_manager.h"

namespace plume {

/// Sends a message without values, `delay` seconds of game time after it starts.
class DelaySendMessage : public Component {
public:
    float delay = 0;
    LarkMessageType messageType = LarkMessageType::OnGameStart;

private:
    void OnStart() override { StartRoutine(SendLater()); }

    Routine SendLater() const {
        co_await Seconds(delay);
        Bus().Send(messageType);
    }
};

}  // namespace plume
