#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/date_time.h"

namespace plume::zuno {

/// The servers count time in ticks of 100 nanoseconds since 0001-01-01 00:00.
int64_t ToTicks(DateTime time);
/// Throws `std::out_of_range` for a count that is no date.
DateTime FromTicks(int64_t ticks);

namespace utilities {

bool IsWebPlayer();
/// The device reports a connection, and there is a server to use it for.
bool IsNetworkReachable();

/// Empty on a web player.
std::string GetPackageName();
/// The digest of the app's signing certificate; empty where apps are not signed.
std::string GetKeyhash();
std::string GetSignValidString(std::string_view bytes);
std::string ToHexString(std::string_view bytes);

}  // namespace utilities

}  // namespace plume::zuno
