#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace plume::zuno {

/// A list of listeners like `Signal`, except that an error raised by a listener reaches whoever raised the signal,
/// and the listeners after it do not hear this one. For an event whose listeners may refuse it.
template <class... Args>
class RaisingSignal {
public:
    using Listener = std::function<void(Args...)>;

    void Connect(const Object& owner, Listener listener) {
        std::erase_if(connections_, [](const auto& connection) { return !connection->owner.IsAlive(); });
        connections_.push_back(std::make_shared<Connection>(Connection{owner, std::move(listener)}));
    }

    void Disconnect(const Object& owner) {
        for (const auto& connection : connections_) {
            if (connection->owner.Is(owner)) connection->owner = {};
        }
    }

    void Emit(Args... args) const {
        const auto listening = connections_;
        for (const auto& connection : listening) {
            if (connection->owner.IsAlive()) connection->listener(args...);
        }
    }

private:
    struct Connection {
        Lifetime owner;
        Listener listener;
    };
    std::vector<std::shared_ptr<Connection>> connections_;
};

}  // namespace plume::zuno
