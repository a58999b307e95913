/*
 * Reads the UTC time once a call and counts it in seconds from a start 719,162 days before 1970.
 */
#include "backend/system/SystemClock.h"

#include <ctime>

namespace ember {

namespace {

constexpr double SECONDS_BEFORE_1970 = 62'135'596'800;

}  // namespace

double SystemClock::Now() const {
    timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // tm_gmtoff counts seconds east of UTC, so two hours east of it Now is 7200 ahead of
    // Universal.
    return SECONDS_BEFORE_1970 + static_cast<double>(now.tv_sec + local.tm_gmtoff) +
           static_cast<double>(now.tv_nsec) / 1e9;
}

double SystemClock::Universal() const {
    timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return SECONDS_BEFORE_1970 + static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace ember
