#pragma once

#include "engine/platform/preferences.h"
#include "engine/services/native_preferences.h"

namespace plume {

/// The local services keep their texts in the game's own preference store.
class LocalNativePreferences final : public INativePreferences {
public:
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return prefs::GetString(key, fallback);
    }
};

}  // namespace plume
