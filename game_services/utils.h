#pragma once

#include <string>
#include <string_view>

#include "engine/data/date_time.h"

/// Stamps (seconds since 2000-01-01 00:00), the parts of a countdown, and the save's scramble.
namespace plume::zuno::Utils {

inline double ConvertToUnixTime(DateTime date) {
    return date.Stamp();
}
/// Throws `std::out_of_range` for a stamp beyond the calendar.
DateTime ConvertFromUnixTime(double stamp);

/// All the whole hours, also beyond a day.
int GetHours(float seconds);
int GetMinutes(float seconds);
int GetSeconds(float seconds);

/// XORs each UTF-16 unit of a UTF-8 text with the repeating key, so it is its own inverse. Throws
/// `std::invalid_argument` unless the key is ASCII and not empty.
std::string XOROperator(std::string_view input, std::string_view key);

}  // namespace plume::zuno::Utils
