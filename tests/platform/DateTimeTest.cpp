/*
 * Checks dates as seconds, as calendar fields and as text, with out-of-range numbers clamped to
 * the calendar's ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/DateTime.h"

namespace ember {
namespace {

TEST(DateTime, CountsFromTheStartOfYearOne) {
    // There are 719,162 days before 1970, times 86,400 seconds.
    EXPECT_EQ(DateTime{1970}.ToSeconds(), 62135596800);
    const DateTime leapDay{2020, 2, 29, 23, 59, 58.5};
    EXPECT_EQ(DateTime::FromSeconds(leapDay.ToSeconds()), leapDay);
    // 58.5 + 1.5 fills the minute and carries through into March.
    EXPECT_EQ(DateTime::FromSeconds(leapDay.ToSeconds() + 1.5), (DateTime{2020, 3, 1}));
    EXPECT_EQ((DateTime{2019, 12, 31, 8}.StartOfNextMonth()), DateTime{2020});
}

TEST(DateTime, AnyNumberIsADate) {
    EXPECT_EQ(DateTime::FromSeconds(-5), DateTime{});
    // Not-a-number falls back to the first date.
    EXPECT_EQ(DateTime::FromSeconds(std::nan("")), DateTime{});
    EXPECT_EQ(DateTime::FromSeconds(1e300).ToText(), "December 31, 9999 23:59");
}

TEST(DateTime, TextPadsAllButTheHour) {
    EXPECT_EQ((DateTime{2018, 3, 5, 9, 7}.ToText()), "March 05, 2018 9:07");
}

}  // namespace
}  // namespace ember
