/*
 * Fills the records for the back end from the settings, the device, the preferences and the
 * player's data at the moment each is made.
 */
#include "bridges/api_records.h"

#include "bridges/player_classify_controller.h"
#include "engine/core/settings.h"
#include "engine/data/text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"

namespace plume {

DeviceIdentity::DeviceIdentity()
    : appId(settings::Text("backEnd.appId")),
      deviceId(device::UniqueId()),
      version(device::AppVersion()),
      os(ToLower(device::OperatingSystemFamily()) == "android" ? "1" : "2") {}

DeviceInfoTracking::DeviceInfoTracking()
    : deviceName(device::Model()), iapType(prefs::GetString("paying_type", "f1")) {}

TaskTracking::TaskTracking(std::string eventName, std::string eventValue)
    : name(std::move(eventName)), value(std::move(eventValue)) {
    // The base has already set this from the "paying_type" preference; the class replaces it, so a
    // level of 2 is sent as "2".
    iapType = std::to_string(PlayerClass().GetPlayerClassifyLevel());
}

AdViewedTracking AdViewedTracking::Of(std::string placement) {
    return {std::move(placement), std::to_string(Data().Level()), PlayerClass().UserType()};
}

}  // namespace plume
