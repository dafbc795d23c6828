#pragma once

#include <string>
#include <string_view>

namespace plume::HF::Utils {

/// Reads what outside services, such as the consent service, keep among the device's preferences.
struct NativePrefs {
    /// Never throws: any failure gives the default.
    static std::string GetString(std::string_view key, std::string_view valueDefault);
};

}  // namespace plume::HF::Utils
