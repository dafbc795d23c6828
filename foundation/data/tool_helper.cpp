/*
 * Converts between stamps, dates and countdown texts, turning unusable input into a fixed fallback
 * value instead of an error.
 */
#include "foundation/data/tool_helper.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "bridges/firebase_service_controller.h"
#include "engine/core/clock.h"
#include "engine/data/text.h"
#include "game_services/utils.h"

namespace plume::ToolHelper {

double ConvertToUnixTimeNow() {
    return Time().LocalNow();
}

DateTime ConvertFromUnixTime(double stamp) {
    if (const auto date = DateTime::FromStamp(stamp)) return *date;
    Firebase().LogEvent("ErrorConvertFromUnixTime");
    return zuno::Utils::ConvertFromUnixTime(0);
}

std::string GetTextTime(double seconds, bool ignoreHour00) {
    // 90061 seconds leave 3661 after whole days, giving "01:01:01". The remainder keeps the sign
    // of `seconds`, so a countdown that has run out is raised to 0.
    const int ofDay = std::max(0, Saturated(std::fmod(seconds, DateTime::kSecondsPerDay)));
    const int hours = ofDay / 3600;
    const std::string rest = fmt::format("{:02}:{:02}", ofDay / 60 % 60, ofDay % 60);
    return hours == 0 && ignoreHour00 ? rest : fmt::format("{:02}:{}", hours, rest);
}

bool IsPassNextDay(DateTime date) {
    return date.Date() < DateTime::Now().Date();
}

bool IsPassNextDay(double stamp) {
    return IsPassNextDay(ConvertFromUnixTime(stamp));
}

DateTime ToDateTime(std::string_view text, char dateSeparator, char /*timeSeparator*/, char /*millisecondSeparator*/) {
    // Only what precedes the first space is split, so a time of day after it is ignored.
    const std::vector<std::string> parts = Split(Split(Trim(text), ' ').front(), dateSeparator);
    if (parts.size() < 3) return {};
    const auto part = [&parts](size_t index) { return ParseInt(parts[index]).value_or(0); };
    // A part that is no number reads as 0, and parts that form no date give the default one.
    return DateTime::FromParts(part(0), part(1), part(2)).value_or(DateTime());
}

int Saturated(double number) {
    // NaN must be caught first, as clamping lets it through, and casting it or an out-of-range
    // number to `int` is undefined.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

void SetDefaultTransform(Node& node) {
    node.SetActive(true).At(0, 0).Scaled(1);
}

}  // namespace plume::ToolHelper
