/*
 * Reads one text from the device's preferences and falls back to the caller's default when the
 * preference service is absent or the read fails.
 */
#include "bridges/mediation/native_prefs.h"

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/services/native_preferences.h"

namespace plume::HF::Utils {

std::string NativePrefs::GetString(std::string_view key, std::string_view valueDefault) {
    if (!HasService<INativePreferences>()) {
        log::Info("remainMemory nullllll");
        // Copied into an owned string, since a view may not outlive the caller's buffer.
        return std::string(valueDefault);
    }
    try {
        std::string value = Service<INativePreferences>().GetString(key, valueDefault);
        log::Info("SharePref {} : {}", key, value);
        return value;
    } catch (const std::exception& error) {
        log::Error("The native preference {} cannot be read: {}", key, error.what());
        return std::string(valueDefault);
    }
}

}  // namespace plume::HF::Utils
