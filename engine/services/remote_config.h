#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace plume {

/// Texts by key that a server can change after the game has shipped.
class IRemoteConfig {
public:
    /// Called in a later frame, unless its owner is gone, with what went wrong if anything did.
    using Done = std::function<void(const std::optional<std::string>& failure)>;

    virtual ~IRemoteConfig() = default;

    /// Finds out whether the service can run on this device.
    virtual void CheckDependencies(const Object& owner, Done done) = 0;
    /// Gets fresh values, which stay unseen until `Activate`.
    virtual void Fetch(const Object& owner, Done done) = 0;
    /// Makes the fetched values the active ones, in this run and in later ones.
    virtual void Activate() = 0;
    /// The active value; empty when there is none.
    virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace plume
