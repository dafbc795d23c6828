#pragma once

#include <string>

#include "engine/data/record.h"

namespace plume {

/// How every request to the back end names the app and the device.
struct DeviceIdentity {
    DeviceIdentity();

    std::string appId;
    std::string deviceId;
    std::string version;
    /// "1" on Android, otherwise "2".
    std::string os;
    PLUME_FIELDS(appId, deviceId, version, os)
};

struct LoginInfo : DeviceIdentity {
    std::string lang = "en";
    PLUME_FIELDS_AFTER(DeviceIdentity, lang)
};

struct LoginResponse {
    std::string accessToken;
    PLUME_FIELDS(accessToken)
};

struct DeviceInfoTracking : DeviceIdentity {
    DeviceInfoTracking();

    std::string deviceName;
    std::string iapType;
    std::string facebookId = "null";
    std::string firebaseId = "null";
    PLUME_FIELDS_AFTER(DeviceIdentity, deviceName, iapType, facebookId, firebaseId)
};

/// A step in the life of an order; its `iapType` is the player's class.
struct TaskTracking : DeviceInfoTracking {
    TaskTracking(std::string eventName, std::string eventValue);

    std::string name;
    std::string value;
    PLUME_FIELDS_AFTER(DeviceInfoTracking, name, value)
};

/// A skin chosen for the first time.
struct FirstChoiceTracking : TaskTracking {
    using TaskTracking::TaskTracking;
};

struct TaskData {
    std::string name;
    std::string value;
    PLUME_FIELDS(name, value)
};

struct GiftCodeChecking : DeviceIdentity {
    std::string code;
    PLUME_FIELDS(appId, deviceId, os, code)
};

/// A rewarded video that was watched.
struct AdViewedTracking {
    /// At the player's present level and class.
    static AdViewedTracking Of(std::string placement);

    std::string adsName;
    /// The player's level.
    std::string rechargePoint;
    std::string userType;
    PLUME_FIELDS(adsName, rechargePoint, userType)
};

}  // namespace plume
