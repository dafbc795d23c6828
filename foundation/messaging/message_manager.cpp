/*
 * Keeps a list of receivers for each message code and delivers to them from the back, so that the
 * newest goes first.
 */
#include "foundation/messaging/message_manager.h"

#include "engine/core/log.h"
#include "engine/data/lists.h"

namespace plume {

void MessageManager::AddSubcriber(LarkMessageType type, IMessageHandle& handle) {
    auto& receivers = subcribers[type];
    std::erase(receivers, nullptr);
    AddOnce(receivers, &handle);
}

void MessageManager::RemoveSubcriber(LarkMessageType type, IMessageHandle& handle) {
    std::erase(subcribers[type], &handle);
}

void MessageManager::SendMessage(const Message& message) {
    const auto& receivers = subcribers[message.type];
    // Handlers may subscribe or unsubscribe while this runs, which changes `receivers`; the loop
    // walks a copy and checks the live list before each call.
    const auto addressed = receivers;
    Contained("a message's receiver", [&] {
        for (auto receiver = addressed.rbegin(); receiver != addressed.rend(); ++receiver) {
            if (*receiver && Contains(receivers, *receiver)) (*receiver)->Handle(message);
        }
    });
}

void MessageManager::SendMessageWithDelay(const Message& message, float delay) {
    // The message is captured by value because the caller's may be gone when the delay ends.
    After(Seconds(delay), [this, message] { SendMessage(message); });
}

}  // namespace plume
