#pragma once

#include <map>

#include "engine/core/single_instance.h"
#include "foundation/messaging/message.h"

namespace plume {

/// The bus: hands a message at once to everyone subscribed to its code, the latest subscriber first.
class MessageManager : public SingleInstance<MessageManager> {
public:
    void AddSubcriber(LarkMessageType type, IMessageHandle& handle);
    void RemoveSubcriber(LarkMessageType type, IMessageHandle& handle);

    /// Whoever subscribes during the delivery does not get this message, nor does whoever leaves before its turn.
    /// A receiver's exception is logged and ends the delivery.
    void SendMessage(const Message& message);
    /// After `delay` seconds of game time.
    void SendMessageWithDelay(const Message& message, float delay);

    template <class... Values>
    void Send(LarkMessageType type, const Values&... values) {
        SendMessage(Message(type, values...));
    }

private:
    std::map<LarkMessageType, std::vector<Ref<IMessageHandle>>> subcribers;
};

inline MessageManager& Bus() {
    return MessageManager::Instance();
}

}  // namespace plume
