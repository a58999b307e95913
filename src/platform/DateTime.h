#pragma once

#include <string>

namespace ember {

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 3600;
inline constexpr int SECONDS_PER_DAY = 86400;

/// A moment on the calendar. The game counts time in seconds since 0001-01-01 00:00:00.
struct DateTime {
    int year = 1;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< from 1
    int hour = 0;
    int minute = 0;
    double second = 0;

    /// Takes any number: one outside the years 1 to 9999 gives the nearer end of them.
    static DateTime FromSeconds(double seconds);
    /// A field beyond its range carries over, so month 13 is January of the next year.
    double ToSeconds() const;

    DateTime StartOfDay() const { return {year, month, day}; }
    DateTime StartOfMonth() const { return {year, month}; }
    DateTime StartOfNextMonth() const;

    /// "January" to "December"; empty for any other month.
    static std::string MonthName(int month);
    /// "March 05, 2018 9:07"
    std::string ToText() const;

    bool operator==(const DateTime&) const = default;
};

/// The local time in the host's time zone at a moment of universal time, both in seconds since 0001-01-01.
double LocalTimeAt(double universal);
/// The first moment of universal time at which the host's clocks show a local time; for a time that they
/// skip as they are put forward, the moment at which they skip it.
double UniversalTimeAt(double localTime);

}  // namespace ember
