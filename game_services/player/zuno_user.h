#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "game_services/core/callbacks.h"

namespace plume::zuno {

struct RequestInfo;

/// The properties that the servers know by name.
enum class PropertyPreset {
    name,
    avatar,
    facebookId,
    email,
    firebaseId,
    lang,
    userType,
    fcmToken,
    scene,
    deviceName,
    zunoid,
    receiveData,
};

/// Something to remember about the player: any value that JSON can hold, under a preset or a free name.
struct Property {
    Property(std::string key, const auto& anyValue) : name(std::move(key)), value{ToJson(anyValue)} {}
    Property(PropertyPreset preset, const auto& anyValue) : Property(NameOf(preset), anyValue) {}

    static std::string NameOf(PropertyPreset preset);

    std::string name;
    RawJson value;
};

struct UserProperties {
    std::map<std::string, RawJson> data;
    double iapRevenue = 0;
    int iapCount = 0;
    double maxIAP = 0;
    double avgIAP = 0;
    PLUME_FIELDS(data, iapRevenue, iapCount, maxIAP, avgIAP)
};

/// The logged-in player's profile on the servers.
struct ZunoUser {
    /// Sends them now; without a login or a network, the latest set waits for both.
    static void SetUserProperties(std::vector<Property> properties);
    /// Leaves out, with a line in the log, what the server cannot take. Of two with one name, the later wins.
    static RequestInfo ToRequestInfo(const std::vector<Property>& properties);

    /// The chosen properties, as JSON text.
    static void GetProperties(const Object& owner, const std::vector<PropertyPreset>& fields,
                              Callback<std::string> onSuccess, ErrorCallback errorCallBack = {});
    static void GetProperties(const Object& owner, Callback<UserProperties> onSuccess,
                              const ErrorCallback& errorCallBack = {});
    static void GetInviteCount(const Object& owner, Callback<int> onComplete);
};

}  // namespace plume::zuno
