#pragma once

#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "engine/data/date_time.h"
#include "engine/data/record.h"

namespace plume {
class Node;
}

/// Stamps (seconds since 2000-01-01 of the local clock), countdown texts and other small helpers.
namespace plume::ToolHelper {

double ConvertToUnixTimeNow();
inline double ConvertToUnixTime(DateTime date) {
    return date.Stamp();
}
/// A stamp beyond the calendar is reported, and reads as 2000-01-01.
DateTime ConvertFromUnixTime(double stamp);

/// "01:02:03"; under an hour "02:03" when `ignoreHour00` is set. Whole days are dropped.
std::string GetTextTime(double seconds, bool ignoreHour00 = true);
/// Whether the date lies on a calendar day before today.
bool IsPassNextDay(DateTime date);
bool IsPassNextDay(double stamp);
/// The day named by year, month and day at the start of the text, at 00:00; the earliest date when there is none.
DateTime ToDateTime(std::string_view text, char dateSeparator, char timeSeparator = ':',
                    char millisecondSeparator = ',');

/// The whole part of `number`, or the nearest `int` when it is too large for one.
int Saturated(double number);

/// Switches the node on, at the origin and at its own size.
void SetDefaultTransform(Node& node);

/// A copy that shares nothing with `record`, not even its items.
template <class T>
T CloneJson(const T& record) {
    return FromJson<T>(ToJson(record));
}
template <class T>
T Clone(const T& record) {
    return CloneJson(record);
}

const auto& GetRandomInList(const auto& list) {
    return random::Pick(list);
}

}  // namespace plume::ToolHelper
