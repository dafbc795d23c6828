#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/data/record.h"
#include "game_services/analytics/event_item.h"
#include "game_services/core/domain_helper.h"

namespace plume::zuno {

inline constexpr std::string_view kSdkVersion = "1.2.1.1";

/// The description of this device that a login exchanges for a token.
struct LoginInfo {
    static constexpr int kAndroid = 1;
    static constexpr int kOtherPhone = 2;
    static constexpr int kWebPlayer = 3;

    LoginInfo() = default;
    /// These three read from the device whatever they are not given.
    explicit LoginInfo(std::string_view applicationId);
    LoginInfo(std::string_view applicationId, int osCode);
    LoginInfo(std::string_view applicationId, std::string device, std::string appVersion, int osCode,
              std::string packageName);

    bool IsValid() const { return !appId.empty() && !deviceId.empty() && !version.empty(); }

    std::string appId;
    std::string deviceId;
    std::string version;
    int os = 0;
    std::string pkName;
    std::string sdkVersion{kSdkVersion};
    std::string deviceName;
    std::string deviceModel;
    std::string deviceType;
    std::string operatingSystemFamily;
    std::string processorType;
    int processorCount = 0;
    int systemMemorySize = 0;
    PLUME_FIELDS(appId, deviceId, version, os, pkName, sdkVersion, deviceName, deviceModel, deviceType,
                 operatingSystemFamily, processorType, processorCount, systemMemorySize)
};

struct LoginResponse {
    std::string accessToken;
    /// In ticks; see `ToTicks`.
    int64_t utcTime = 0;
    std::string userId;
    int logBatchSize = Constants::Current().LogBatchSize;
    int delayTimeSendScore = Constants::Current().DelayTimeSendScore;
    int delaySendTimePlay = Constants::Current().DelaySendTimePlay;
    bool isTest = false;
    bool isNew = false;
    bool allowTracking = false;
    PLUME_FIELDS(accessToken, utcTime, userId, logBatchSize, delayTimeSendScore, delaySendTimePlay, isTest, isNew,
                 allowTracking)
};

struct ConfigResponse {
    Environment environment = Environment::Production;
    std::string data;
    bool enableLogError = false;
    EventTypeTable eventTypes;
    std::map<std::string, std::string> domains;
    PLUME_FIELDS(environment, data, enableLogError, eventTypes, domains)
};

/// The body of an error reply.
struct ErrorMessage {
    std::string Message;
    PLUME_FIELDS(Message)
};

}  // namespace plume::zuno
