/*
 * Fixes the exact texts for amounts and durations, mostly at the points where the format changes.
 * Amounts are written in three widths from the same number, and durations in several layouts. The
 * tables are the reference when a format is altered, so a changed limit shows up as a changed row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/NumberTexts.h"

namespace ember {
namespace {

// Long texts are shortened above one million and the other two above one thousand, but the
// negative amount stays written out. After the named units the suffixes rise by 1000 each: aa is
// 1e18, zz 1e93, a* 1e96 and z* 1e171. Beyond them the exponent is a multiple of three, and
// infinity reads as the largest double.
TEST(NumberTexts, AmountsInThreeWidths) {
    struct Case {
        double amount;
        const char* longText;
        const char* shortText;
        const char* tinyText;
    };
    // clang-format off
    const Case cases[] = {
        {0,            "0",          "0",          "0"},
        {0.05,         "0",          "0",          "0.1"},
        {-0.001,       "0",          "0",          "0"},
        {2.5,          "3",          "3",          "2.5"},
        {-1234567.25,  "-1,234,567", "-1,234,567", "-1,234,567.3"},
        {999.5,        "1,000",      "1,000",      "999.5"},
        {1000,         "1,000",      "1,000",      "1,000"},
        {1234.5,       "1,235",      "1.2k",       "1.2k"},
        {999999,       "999,999",    "1,000k",     "1,000k"},
        {1000000,      "1,000,000",  "1,000k",     "1,000k"},
        {1000001,      "1.00M",      "1M",         "1M"},
        {1000500,      "1.001M",     "1M",         "1M"},
        {1234567,      "1.235M",     "1.2M",       "1.2M"},
        {999999999.6,  "1,000.00M",  "1,000M",     "1,000M"},
        {1e9,          "1,000.00M",  "1,000M",     "1,000M"},
        {2.5e9,        "2.50B",      "2.5B",       "2.5B"},
        {123456789012, "123.457B",   "123.5B",     "123.5B"},
        {2e18,         "2.00aa",     "2aa",        "2aa"},
        {2e93,         "2.00zz",     "2zz",        "2zz"},
        {2e96,         "2.00a*",     "2a*",        "2a*"},
        {2e173,        "200.00z*",   "200z*",      "200z*"},
        {1.5e175,      "15E+174",    "15E+174",    "15E+174"},
        {std::numeric_limits<double>::infinity(), "179.8E+306", "179.8E+306", "179.8E+306"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(formatLongCurrency(c.amount), c.longText);
        EXPECT_EQ(formatShortCurrency(c.amount), c.shortText);
        EXPECT_EQ(formatTinyCurrency(c.amount), c.tinyText);
    }
}

TEST(NumberTexts, Durations) {
    EXPECT_EQ(formatTime(3725), "01:02:05");
    EXPECT_EQ(formatTime(360000), "100:00:00");
    EXPECT_EQ(formatTinyTime(6000), "100:00");
    EXPECT_EQ(formatTinyTime(59.9), "00:59");
    EXPECT_EQ(formatTinyTime(-5), "-01:-05");
    EXPECT_EQ(formatLongTime(59), "0h 0m 59s");
    EXPECT_EQ(formatLongTime(90061), "25h 1m 1s");
    EXPECT_EQ(formatBigTime(3725), "1h 2m 5s");
    // 90061 seconds are one day, one hour, one minute and one second. From a day upwards the
    // seconds are dropped unless asked for.
    EXPECT_EQ(formatBigTime(90061), "1d 1h 1m");
    EXPECT_EQ(formatBigTime(90061, true), "1d 1h 1m 1s");
    EXPECT_EQ(formatShortTime(5), "5s");
    EXPECT_EQ(formatShortTime(61), "1m 1s");
    EXPECT_EQ(formatShortTime(3600), "1h 0m 0s");
    EXPECT_EQ(formatShortTime(86400), "1d 0s");
    EXPECT_EQ(formatShortTime(90005), "1d 1h 0m 5s");
}

// A negative time has one sign in front, and fractions are cut off: -59.9 shows 59 seconds, while
// -0.5 becomes a plain zero. Something that is not a number reads as zero too.
TEST(NumberTexts, ABigTimeReadsRightForAnyNumber) {
    struct Case {
        double seconds;
        bool bShowSeconds;
        const char* text;
    };
    // A 64-bit integer ends near 9.22e18, so even the count of days does not fit into one, and the
    // formatter has to work without such a conversion.
    constexpr double DAYS_BEYOND_AN_INTEGER = 9.3e18 * 86400;
    // clang-format off
    const Case cases[] = {
        {3700,                    false, "1h 1m 40s"},
        {-3700,                   false, "-1h 1m 40s"},
        {-90061,                  false, "-1d 1h 1m"},
        {-90061,                  true,  "-1d 1h 1m 1s"},
        {-0.5,                    true,  "0h 0m 0s"},
        {-59.9,                   false, "-0h 0m 59s"},
        {std::nan(""),            true,  "0h 0m 0s"},
        {DAYS_BEYOND_AN_INTEGER,  false, "9300000000000000000d 10h 59m"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(formatBigTime(c.seconds, c.bShowSeconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace ember
