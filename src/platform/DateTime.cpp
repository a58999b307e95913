/*
 * Converts between seconds since the year 1 and calendar fields, and between universal time and
 * the host's local time. The calendar half uses std::chrono for whole days and plain arithmetic
 * within the day. The time zone half asks the system for the offset at a moment; the way back from
 * local time has to search, because the offset depends on the moment being sought.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <utility>

#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {
namespace {

namespace chrono = std::chrono;

constexpr chrono::year_month_day FIRST_DAY = chrono::year(1) / chrono::January / 1;
constexpr DateTime LAST_MOMENT{9999, 12, 31, 23, 59, 59};
// The days from 0001-01-01 to 1970-01-01 number 719,162, at 86,400 seconds each.
constexpr std::int64_t SECONDS_BEFORE_1970 = 62'135'596'800;

std::int64_t ZoneOffsetAt(std::int64_t moment) {
    const std::time_t time = moment - SECONDS_BEFORE_1970;
    std::tm local{};
    // Seconds east of universal time, daylight saving included. If the system can't convert the
    // moment, local time counts as universal.
    return localtime_r(&time, &local) ? local.tm_gmtoff : 0;
}

std::int64_t WholeLocalTimeAt(std::int64_t moment) {
    return moment + ZoneOffsetAt(moment);
}

std::int64_t MomentOf(std::int64_t localTime) {
    // A zone's offset changes a few times a year at most, so the offsets a day either side are the ones
    // that can apply: one, or in the hour that the clocks go back, both.
    std::int64_t earlier = localTime - ZoneOffsetAt(localTime - SECONDS_PER_DAY);
    std::int64_t later = localTime - ZoneOffsetAt(localTime + SECONDS_PER_DAY);
    // When the clocks go forward the offset grows, so the guess made with the later offset is the
    // smaller one. In order, the first match below is also the first moment that shows this time.
    if (earlier > later) std::swap(earlier, later);
    if (WholeLocalTimeAt(earlier) == localTime) return earlier;
    if (WholeLocalTimeAt(later) == localTime) return later;
    // The clocks skip it: find the moment at which the offset changes.
    const std::int64_t before = ZoneOffsetAt(earlier);
    // The offset at `earlier` stays the old one and at `later` the new one, so halving the gap
    // down to one second leaves `later` on the first second of the new offset.
    while (later - earlier > 1) {
        const std::int64_t middle = earlier + (later - earlier) / 2;
        (ZoneOffsetAt(middle) == before ? earlier : later) = middle;
    }
    return later;
}

constexpr std::array MONTH_NAMES{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

}  // namespace

DateTime DateTime::FromSeconds(double seconds) {
    // NaN needs its own case, since clamp would let it through.
    seconds = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, LAST_MOMENT.ToSeconds());
    const double ofDay = std::fmod(seconds, SECONDS_PER_DAY);
    const chrono::year_month_day date =
        chrono::sys_days(FIRST_DAY) + chrono::days(ToInt((seconds - ofDay) / SECONDS_PER_DAY));
    // For example, 32825 seconds into a day is 9:07:05: 32825 / 3600 is 9, the remaining 425 / 60
    // is 7, and 5 are left. Only the seconds keep a fraction.
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = ToInt(ofDay) / SECONDS_PER_HOUR,
            .minute = ToInt(ofDay) % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
            .second = std::fmod(ofDay, SECONDS_PER_MINUTE)};
}

double DateTime::ToSeconds() const {
    // Adding months to a year_month_day carries into the year. The day stays 1 here, so the date
    // exists in every month; the real day is added below as a plain count, which lets day 32 of
    // January come out as 1 February.
    const auto firstOfMonth = FIRST_DAY + chrono::years(year - 1) + chrono::months(month - 1);
    const auto daysBefore = (chrono::sys_days(firstOfMonth) - chrono::sys_days(FIRST_DAY)).count();
    const double days = static_cast<double>(daysBefore) + day - 1;
    return days * SECONDS_PER_DAY + static_cast<double>(hour) * SECONDS_PER_HOUR +
           static_cast<double>(minute) * SECONDS_PER_MINUTE + second;
}

DateTime DateTime::StartOfNextMonth() const {
    // December gives month 13, which ToSeconds carries into the next year and FromSeconds turns
    // back into month 1.
    return FromSeconds(DateTime{year, month + 1}.ToSeconds());
}

std::string DateTime::MonthName(int month) {
    return month >= 1 && month <= std::ssize(MONTH_NAMES) ? MONTH_NAMES[month - 1] : "";
}

std::string DateTime::ToText() const {
    return MonthName(month) + " " + PadWithZeros(std::to_string(day), 2) + ", " +
           PadWithZeros(std::to_string(year), 4) + " " + std::to_string(hour) + ":" +
           PadWithZeros(std::to_string(minute), 2);
}

double LocalTimeAt(double universal) {
    // The offset is looked up for the whole second, but added to the full value, so the fraction
    // survives.
    return universal + static_cast<double>(ZoneOffsetAt(static_cast<std::int64_t>(std::floor(universal))));
}

double UniversalTimeAt(double localTime) {
    // MomentOf works in whole seconds, so the fraction is set aside and added back to its result.
    const double whole = std::floor(localTime);
    return static_cast<double>(MomentOf(static_cast<std::int64_t>(whole))) + (localTime - whole);
}

}  // namespace ember
