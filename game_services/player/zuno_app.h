#pragma once

#include "engine/data/record.h"
#include "game_services/core/callbacks.h"

namespace plume::zuno {

struct UpdateInfo {
    int forceUpdate = 0;
    std::string version;
    std::string message;
    std::string link;
    PLUME_FIELDS(forceUpdate, version, message, link)
};

/// Asks whether there is a newer version of the app. Needs no login.
struct ZunoApp {
    static void GetUpdate(const Object& owner, const std::string& lang, Callback<UpdateInfo> onSuccess,
                          Callback<> nothingUpdateCallBack = {}, const ErrorCallback& errorCallback = {});
};

}  // namespace plume::zuno
