#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/ref.h"

/// The client of our game servers. Every call that answers later takes an `owner`: callbacks come on the main thread,
/// any of them may be empty, and none is called once the owner is gone.
namespace plume::zuno {

template <class... Args>
using Callback = std::function<void(const Args&...)>;
using ErrorCallback = std::function<void(int64_t status, const std::string& error)>;

/// The statuses that an `ErrorCallback` hears, beside whatever the server answers.
namespace status {
/// The request worked, and the server said no.
inline constexpr int kRefused = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotLoggedIn = 403;
inline constexpr int kHandlingFailed = 500;
inline constexpr int kConnectionError = 502;
inline constexpr int kNoNetwork = 504;
inline constexpr int kMaintenance = 600;
}  // namespace status

/// Calls a callback that may be empty.
template <class Function, class... Args>
void Notify(const Function& callback, Args&&... arguments) {
    if (callback) callback(std::forward<Args>(arguments)...);
}

}  // namespace plume::zuno
