#pragma once

#include <string>
#include <string_view>

namespace plume {

/// The texts that outside services keep among the device's preferences for this app.
class INativePreferences {
public:
    virtual ~INativePreferences() = default;

    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
};

}  // namespace plume
