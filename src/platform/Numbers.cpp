/*
 * Turns text into numbers and back, and narrows doubles to integers. The parsers trim the text and
 * share ReadWhole, which accepts a text only when it is used up to its last character. The writers
 * go through NumberText, and the stored form adds three fixed words for what is not finite.
 */
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Strings.h"

namespace ember {
namespace {

constexpr int SIGNIFICANT_DIGITS = 15;
constexpr std::string_view INFINITY_TEXT = "Infinity";
constexpr std::string_view NEGATIVE_INFINITY_TEXT = "-Infinity";
constexpr std::string_view NOT_A_NUMBER_TEXT = "NaN";
/// The largest double would round up to a text that no longer reads back.
constexpr double LARGEST_WRITTEN = 1.79769313486231e308;

/// Reads all of `text`, which may carry a plus sign.
template <class Number>
std::optional<Number> ReadWhole(std::string_view text) {
    // std::from_chars takes a minus but no plus, so the plus is cut off here. "+-5" keeps its plus
    // and fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// A comma separates groups only after a digit of the whole part; any other stays, and spoils the number.
std::string WithoutGroupSeparators(std::string_view text) {
    std::string plain;
    bool bWholePart = true;
    for (const char c : text) {
        if (c == '.' || c == 'e' || c == 'E') bWholePart = false;
        // "1,000.5" becomes "1000.5", while ",5" and "1.5,0" keep their comma and are refused by
        // ReadWhole.
        const bool bAfterDigit = !plain.empty() && plain.back() >= '0' && plain.back() <= '9';
        if (!(c == ',' && bWholePart && bAfterDigit)) plain += c;
    }
    return plain;
}

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // The largest 64-bit integer rounds up to 2^63 as a double, so the test must include equality:
    // casting 2^63 itself would overflow.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ReadWhole<int>(Trim(text));
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ReadWhole<std::int64_t>(Trim(text));
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto value = ReadWhole<double>(WithoutGroupSeparators(Trim(text)));
    // std::from_chars also reads "inf" and "nan", which are refused here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string NumberText(double value) {
    // Negative zero equals 0 as well, so it is written without a sign.
    if (value == 0 || std::isnan(value)) return "0";
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::clamp(value, -LARGEST_WRITTEN, LARGEST_WRITTEN),
                                       std::chars_format::general, SIGNIFICANT_DIGITS);
    std::replace(buffer.data(), written.ptr, 'e', 'E');
    return {buffer.data(), written.ptr};
}

std::string StoredNumberText(double value) {
    if (std::isnan(value)) return std::string(NOT_A_NUMBER_TEXT);
    if (std::isinf(value)) return std::string(value > 0 ? INFINITY_TEXT : NEGATIVE_INFINITY_TEXT);
    return NumberText(value);
}

std::optional<double> ParseStoredNumber(std::string_view text) {
    using Limits = std::numeric_limits<double>;
    if (text == NOT_A_NUMBER_TEXT) return Limits::quiet_NaN();
    if (text == INFINITY_TEXT) return Limits::infinity();
    if (text == NEGATIVE_INFINITY_TEXT) return -Limits::infinity();
    return ParseNumber(text);
}

int ToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

double RoundHalfEven(double value) {
    // std::nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5
    // gives 4.
    return std::nearbyint(value);
}

}  // namespace ember
