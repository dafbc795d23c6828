#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace plume {

struct ConsentRequestParameters {
    enum class DebugGeography { Disabled, EEA };

    bool tagForUnderAgeOfConsent = false;
    /// Treats a test device as if it were there.
    DebugGeography debugGeography = DebugGeography::Disabled;
    /// With none listed, every device is a test device.
    std::vector<std::string> testDeviceIds;
};

/// Knows whether the player must be asked before ads are shown, asks, and remembers the answer.
class IConsent {
public:
    /// Called unless its owner is gone, with what went wrong if anything did.
    using Done = std::function<void(const std::optional<std::string>& failure)>;

    virtual ~IConsent() = default;

    /// Finds out whether the form is required. `done` comes in a later frame.
    virtual void Update(const ConsentRequestParameters& parameters, const Object& owner, Done done) = 0;
    /// `done` comes when the form is dismissed, or at once when none is required.
    virtual void LoadAndShowConsentFormIfRequired(const Object& owner, Done done) = 0;
    virtual bool CanRequestAds() const = 0;
    /// The player has agreed to personalised ads. One who was never asked has not.
    virtual bool HasConsented() const = 0;
};

}  // namespace plume
