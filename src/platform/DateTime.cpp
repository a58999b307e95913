#include "platform/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {
namespace {

namespace chrono = std::chrono;

constexpr chrono::year_month_day FIRST_DAY = chrono::year(1) / chrono::January / 1;
constexpr DateTime LAST_MOMENT{9999, 12, 31, 23, 59, 59};
constexpr std::array MONTH_NAMES{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

}  // namespace

DateTime DateTime::FromSeconds(double seconds) {
    seconds = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, LAST_MOMENT.ToSeconds());
    const double ofDay = std::fmod(seconds, SECONDS_PER_DAY);
    const chrono::year_month_day date =
        chrono::sys_days(FIRST_DAY) + chrono::days(ToInt((seconds - ofDay) / SECONDS_PER_DAY));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = ToInt(ofDay) / SECONDS_PER_HOUR,
            .minute = ToInt(ofDay) % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
            .second = std::fmod(ofDay, SECONDS_PER_MINUTE)};
}

double DateTime::ToSeconds() const {
    const auto firstOfMonth = FIRST_DAY + chrono::years(year - 1) + chrono::months(month - 1);
    const auto daysBefore = (chrono::sys_days(firstOfMonth) - chrono::sys_days(FIRST_DAY)).count();
    const double days = static_cast<double>(daysBefore) + day - 1;
    return days * SECONDS_PER_DAY + static_cast<double>(hour) * SECONDS_PER_HOUR +
           static_cast<double>(minute) * SECONDS_PER_MINUTE + second;
}

DateTime DateTime::StartOfNextMonth() const {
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

}  // namespace ember
