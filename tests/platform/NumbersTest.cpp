/*
 * Pins down how numbers and text turn into each other. ParseInt and ParseNumber give an empty
 * result for bad text, NumberText writes at most fifteen digits, and the stored forms add names
 * for infinities and not-a-number. Narrowing to an integer clamps.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/Numbers.h"

namespace ember {
namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

TEST(Numbers, IntegersAreASignAndDigits) {
    EXPECT_EQ(ParseInt(" 7 "), 7);
    EXPECT_EQ(ParseInt("+007"), 7);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    // The last text is one above the largest int, so it is refused and not wrapped round.
    for (const char* text : {"", " ", "+", "+-1", "2.0", "1e3", "1,000", "1 2", "0x10", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
}

TEST(Numbers, NumbersTakeTheGeneralFormAndAreFinite) {
    EXPECT_EQ(ParseNumber("1,000.5"), 1000.5);
    EXPECT_EQ(ParseNumber(" -9.99E+16\t"), -9.99e16);
    EXPECT_EQ(ParseNumber("+.5"), 0.5);
    for (const char* text :
         {"", ".", ",1", "1.0,5", "1e", "1x", "0x10", "nan", "inf", "-Infinity", "1e999"}) {
        EXPECT_FALSE(ParseNumber(text)) << text;
    }
}

TEST(Numbers, TextHasFifteenDigitsAndAlwaysReadsBack) {
    const std::pair<double, const char*> cases[] = {
        {-0.0, "0"},        {0.1 + 0.2, "0.3"},    {-1234.5, "-1234.5"}, {999999999999999, "999999999999999"},
        {1e15, "1E+15"},    {9.99e16, "9.99E+16"}, {0.00001, "1E-05"},   {2.0 / 3, "0.666666666666667"},
        {NOT_A_NUMBER, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text);
    EXPECT_GT(ParseNumber(NumberText(INFINITE)), 1e308);
    // The largest double rounded to fifteen digits is 1.79769313486232E+308, which is beyond the
    // range and would be refused on reading.
    EXPECT_GT(ParseNumber(NumberText(std::numeric_limits<double>::max())), 1e308);
}

TEST(Numbers, StoredNumbersKeepInfinitiesAndNotANumber) {
    const std::pair<double, const char*> cases[] = {{INFINITE, "Infinity"},
                                                    {-INFINITE, "-Infinity"},
                                                    {NOT_A_NUMBER, "NaN"},
                                                    {-1234.5, "-1234.5"},
                                                    {9.99e16, "9.99E+16"},
                                                    {0.00001, "1E-05"},
                                                    {-0.0, "0"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(StoredNumberText(value), text);
        const auto back = ParseStoredNumber(text);
        ASSERT_TRUE(back) << text;
        // Compares texts because not-a-number is unequal even to itself.
        EXPECT_EQ(StoredNumberText(*back), text);
    }
    EXPECT_EQ(ParseStoredNumber(" 1,000.5 "), 1000.5);
    for (const char* text : {"", "nan", "inf", "infinity", " Infinity", "+Infinity", "-NaN", "1e999", "x"}) {
        EXPECT_FALSE(ParseStoredNumber(text)) << text;
    }
}

TEST(Numbers, NarrowingSaturates) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(3e9), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(-INFINITE), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt(NOT_A_NUMBER), 0);
    // 2 to the 63rd is one above the largest 64-bit integer.
    EXPECT_EQ(ToInt64(0x1p63), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace ember
