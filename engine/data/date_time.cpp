/*
 * Represents a date and time as one number, the seconds since the start of 2000, and converts it
 * to and from calendar fields through `std::chrono` days. The stamp carries no time zone: `Now`
 * gives local time and `UtcNow` the same moment less the offset. `Parse` goes through `FromParts`,
 * which does all the checking.
 */
#include "engine/data/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/data/text.h"

namespace plume {
namespace {

namespace calendar = std::chrono;

constexpr calendar::sys_days kEpoch = calendar::year(2000) / 1 / 1;

calendar::sys_days DayOf(double stamp) {
    // Rounds down, not towards zero, so that a stamp of -1 falls on 31 December 1999 and not on 1
    // January 2000.
    return kEpoch + calendar::days(static_cast<int>(std::floor(stamp / DateTime::kSecondsPerDay)));
}

}  // namespace

DateTime DateTime::Now() {
    return DateTime(Time().LocalNow());
}

DateTime DateTime::UtcNow() {
    return Now().AddSeconds(-Time().UtcOffset());
}

std::optional<DateTime> DateTime::FromStamp(double stamp) {
    // NaN fails both comparisons and so gives no date.
    if (stamp >= kFirstStamp && stamp <= kLastStamp) return DateTime(stamp);
    return std::nullopt;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The ranges are checked on the plain integers, because the calendar types hold month and day
    // in a byte and cannot represent every `int`.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const calendar::year_month_day date = calendar::year(year) / month / day;
    // Catches days that the month lacks, such as 30 February, or 29 February outside leap years.
    if (!date.ok()) return std::nullopt;
    const auto days = static_cast<double>((calendar::sys_days(date) - kEpoch).count());
    // 2 January 2000, 01:00:00 gives 1 × 86400 + 3600 = 90000.
    return DateTime(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::string fields(Trim(text));
    // With a single separator, "2024-05-06T07:08:09" splits into six pieces and "2024-05-06" into
    // three.
    std::ranges::replace_if(
        fields, [](char c) { return c == 'T' || c == ' ' || c == ':'; }, '-');
    const std::vector<std::string> pieces = Split(fields, '-');
    std::array<int, 6> parts{};
    if (pieces.size() != 3 && pieces.size() != parts.size()) return std::nullopt;
    // A piece that is no number becomes -1, which is outside every range in `FromParts`, so the
    // whole text is refused. With only a date, the time stays at midnight.
    for (size_t i = 0; i < pieces.size(); ++i) parts[i] = ParseInt(pieces[i]).value_or(-1);
    return FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

int DateTime::Year() const {
    return static_cast<int>(calendar::year_month_day(DayOf(stamp_)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(calendar::year_month_day(DayOf(stamp_)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(calendar::year_month_day(DayOf(stamp_)).day()));
}

int DateTime::DayOfYear() const {
    // Counts from 1: 1 February is 31 days after 1 January and gives 32.
    return static_cast<int>((DayOf(stamp_) - calendar::sys_days(calendar::year(Year()) / 1 / 1)).count()) + 1;
}

int DateTime::DayOfWeek() const {
    // Sunday is 0 and Saturday 6; 1 January 2000 gives 6.
    return static_cast<int>(calendar::weekday(DayOf(stamp_)).c_encoding());
}

DateTime DateTime::Date() const {
    return DateTime(std::floor(stamp_ / kSecondsPerDay) * kSecondsPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // A sum beyond either end stops at the first or last stamp instead of failing.
    return DateTime(std::clamp(stamp_ + seconds, kFirstStamp, kLastStamp));
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace plume
