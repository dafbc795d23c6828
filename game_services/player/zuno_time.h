#pragma once

#include "engine/data/date_time.h"
#include "game_services/core/callbacks.h"

namespace plume::zuno {

/// Asks the server what time it is.
struct ZunoTime {
    static void GetUTCTime(const Object& owner, Callback<DateTime> onSuccess, const Callback<std::string>& onFail = {});
};

}  // namespace plume::zuno
