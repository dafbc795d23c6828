#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace plume {

using Action = std::function<void()>;

/// A list of listeners, called in the order they connected. A connection ends with its owner. Connecting and
/// disconnecting during an `Emit` are safe; a listener that joins meanwhile hears the next one.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Connect(const Object& owner, Listener listener) {
        std::erase_if(connections_, [](const auto& connection) { return !connection->owner.IsAlive(); });
        connections_.push_back(std::make_shared<Connection>(Connection{owner, std::move(listener)}));
    }

    /// Ends every connection of `owner`.
    void Disconnect(const Object& owner) {
        for (const auto& connection : connections_) {
            if (connection->owner.Is(owner)) connection->owner = {};
        }
    }

    void DisconnectAll() {
        for (const auto& connection : connections_) connection->owner = {};
    }

    void Emit(Args... args) const {
        const auto listening = connections_;
        for (const auto& connection : listening) {
            if (connection->owner.IsAlive()) Contained("a listener", [&] { connection->listener(args...); });
        }
    }

private:
    struct Connection {
        Lifetime owner;
        Listener listener;
    };
    std::vector<std::shared_ptr<Connection>> connections_;
};

}  // namespace plume
