#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace plume {

/// A reading of a wall clock, without a time zone, in the years 1 to 9999. Its stamp is the seconds since
/// 2000-01-01 00:00. A new one is the earliest there is.
class DateTime {
public:
    static constexpr int kSecondsPerDay = 86400;

    DateTime() = default;
    /// The device's local clock, and the same moment in UTC.
    static DateTime Now();
    static DateTime UtcNow();
    /// Nothing when the result is out of range, or no day of the calendar.
    static std::optional<DateTime> FromStamp(double stamp);
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    /// Reads "2026-03-10", optionally followed by "T" or a blank and "09:00:00".
    static std::optional<DateTime> Parse(std::string_view text);

    double Stamp() const { return stamp_; }
    int Year() const;
    /// These three count from 1.
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    int Hour() const { return static_cast<int>(SecondsIntoDay()) / 3600; }
    int Minute() const { return static_cast<int>(SecondsIntoDay()) / 60 % 60; }
    int Second() const { return static_cast<int>(SecondsIntoDay()) % 60; }
    double SecondsIntoDay() const { return stamp_ - Date().stamp_; }

    /// 00:00 of the same day.
    DateTime Date() const;
    /// Both stop at the ends of the range.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

    /// "2026-03-10T09:00:00".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;
    /// In seconds.
    double operator-(const DateTime& earlier) const { return stamp_ - earlier.stamp_; }

private:
    static constexpr double kFirstStamp = -63082281600;
    static constexpr double kLastStamp = 252455615999;

    explicit DateTime(double stamp) : stamp_(stamp) {}

    double stamp_ = kFirstStamp;
};

}  // namespace plume
