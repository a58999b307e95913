/*
 * Turns amounts and durations into text without consulting a locale. An amount is sized by its
 * power of ten, divided down to its suffix if it is large enough, and then written by Write, which
 * rounds on decimal digits and adds separators and sign. A duration is split into days, hours,
 * minutes and seconds, and each format picks the units it shows, some counting the largest one
 * from the whole length instead.
 */
#include "data/NumberTexts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {
namespace {

constexpr char groupSeparator = ',';
constexpr char decimalSeparator = '.';
constexpr int SIGNIFICANT_DIGITS = 15;
constexpr int THOUSAND_EXPONENT = 3;
constexpr int MILLION_EXPONENT = 6;
/// The last power of ten that has a lettered suffix.
constexpr int LAST_LETTERED_EXPONENT = 173;

struct Pattern {
    int minDecimals;
    int maxDecimals;
};
constexpr Pattern WHOLE{0, 0};
constexpr Pattern UP_TO_ONE{0, 1};
constexpr Pattern TWO_TO_THREE{2, 3};

// Infinities become the largest double and NaN becomes 0, so that the code after this always has
// digits to work on.
double Finite(double amount) {
    constexpr double LARGEST = std::numeric_limits<double>::max();
    return std::isnan(amount) ? 0 : std::clamp(amount, -LARGEST, LARGEST);
}

/// The digits of magnitude x 10^decimals, rounded half up. It is the decimal form that is rounded, so 1.0005
/// goes up although the nearest double lies just below it.
std::string RoundedDigits(double magnitude, int decimals) {
    std::array<char, 32> buffer{};
    char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, SIGNIFICANT_DIGITS - 1)
                          .ptr;
    const auto parts = Split({buffer.data(), end}, 'e');
    const std::string digits = ReplaceAll(parts[0], ".", "");
    // How many leading digits survive. For 1234.5 without decimals the exponent is 3, so 4 are
    // kept, and the next digit, 5, lifts 1234 to 1235.
    const int kept = ParseInt(parts[1]).value_or(0) + 1 + decimals;
    // The amount is below a tenth of the last place shown, too small to round up. At exactly 0
    // kept digits it still can: 0.05 to one decimal gives "1".
    if (kept < 0) return "0";
    // No digit is left to round by, so zeros fill the places beyond the fifteen.
    if (kept >= SIGNIFICANT_DIGITS) return digits + std::string(kept - SIGNIFICANT_DIGITS, '0');
    return std::to_string(ParseInt64(digits.substr(0, kept)).value_or(0) + (digits[kept] >= '5' ? 1 : 0));
}

std::string Write(double amount, Pattern pattern) {
    amount = Finite(amount);
    // The padding guarantees a digit before the decimal point: 0.05 to one decimal comes as "1",
    // is padded to "01" and reads "0.1".
    const std::string digits =
        PadWithZeros(RoundedDigits(std::abs(amount), pattern.maxDecimals), pattern.maxDecimals + 1);
    std::string text = digits.substr(0, digits.size() - pattern.maxDecimals);
    std::string decimals = digits.substr(text.size());

    // Going from right to left keeps the positions still to come valid: 1234567 gets a separator
    // at 4, then at 1.
    for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, 1, groupSeparator);
    while (std::ssize(decimals) > pattern.minDecimals && decimals.back() == '0') decimals.pop_back();
    if (!decimals.empty()) text += decimalSeparator + decimals;
    // An amount that rounds to zero loses its sign: -0.4 as a whole number is "0".
    const bool bNegative = amount < 0 && digits.find_first_not_of('0') != std::string::npos;
    return bNegative ? "-" + text : text;
}

/// The quotient falls just short for 1,000, 1,000,000 and their like, so those keep the lower suffix.
int Exponent(double amount) {
    // Zero and negative amounts count as exponent 0, so the currency formats write them in full,
    // whatever their size.
    return amount > 0 ? ToInt(std::log(Finite(amount)) / std::log(10.0)) : 0;
}

std::string WriteWithSuffix(double amount, Pattern pattern) {
    const int exponent = Exponent(amount);
    const int thousands = exponent / THOUSAND_EXPONENT;
    // 2,500,000,000 has exponent 9, hence 3 thousands: it is divided by 10^9 and written as "2.50"
    // with "B". Past the lettered suffixes the decimals drop to one at most, as the "E+" suffix is
    // long.
    return Write(Finite(amount) / std::pow(10.0, THOUSAND_EXPONENT * thousands),
                 exponent > LAST_LETTERED_EXPONENT ? UP_TO_ONE : pattern) +
           GetCoinSuffix(thousands);
}

std::int64_t WholeUnits(double seconds, int secondsPerUnit) {
    return ToInt64(std::floor(seconds / secondsPerUnit));
}

/// A duration in whole units, each within the next larger one.
struct Duration {
    // Each remainder is taken from the total, so no unit depends on another: 90,061 seconds give 1
    // day, 1 hour, 1 minute and 1 second.
    explicit Duration(double total)
        : days(WholeUnits(total, SECONDS_PER_DAY)),
          hours(WholeUnits(std::fmod(total, SECONDS_PER_DAY), SECONDS_PER_HOUR)),
          minutes(WholeUnits(std::fmod(total, SECONDS_PER_HOUR), SECONDS_PER_MINUTE)),
          seconds(WholeUnits(std::fmod(total, SECONDS_PER_MINUTE), 1)) {}

    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

// Pads but never cuts, so 125 stays "125". The sign is set aside first, which makes -5 "-05".
std::string TwoDigits(std::int64_t value) {
    const std::string text = std::to_string(value);
    return value < 0 ? "-" + PadWithZeros(text.substr(1), 2) : PadWithZeros(text, 2);
}

/// A whole number of any size, in all its digits.
std::string WholeNumber(double value) {
    // The largest double has 309 digits, which leaves one place for a sign.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2> buffer{};
    char* const end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 0).ptr;
    return {buffer.data(), end};
}

std::string Counted(std::int64_t value, const char* unit) {
    return std::to_string(value) + unit;
}

}  // namespace

std::string formatLongCurrency(double amount) {
    return Exponent(amount) < MILLION_EXPONENT ? Write(amount, WHOLE) : WriteWithSuffix(amount, TWO_TO_THREE);
}

std::string formatShortCurrency(double amount) {
    // The size is tested before rounding, so 999.6 is written as "1,000", not with a suffix.
    return Exponent(amount) < THOUSAND_EXPONENT ? Write(amount, WHOLE) : WriteWithSuffix(amount, UP_TO_ONE);
}

std::string formatTinyCurrency(double amount) {
    return Exponent(amount) < THOUSAND_EXPONENT ? Write(amount, UP_TO_ONE)
                                                : WriteWithSuffix(amount, UP_TO_ONE);
}

std::string GetCoinSuffix(int n) {
    constexpr std::string_view NAMED = "kMBTQ";
    constexpr int LETTERS = 26;
    constexpr int FIRST_DOUBLED = 6;
    constexpr int FIRST_STARRED = FIRST_DOUBLED + LETTERS;
    if (n < 1) return "";
    if (n < FIRST_DOUBLED) return {NAMED[n - 1]};
    // The modulo lets both lettered runs share this line: 6 and 32 both give 'a', as "aa" and
    // "a*".
    const auto letter = static_cast<char>('a' + (n - FIRST_DOUBLED) % LETTERS);
    if (n < FIRST_STARRED) return {letter, letter};
    if (n < FIRST_STARRED + LETTERS) return {letter, '*'};
    return "E+" + std::to_string(std::int64_t{THOUSAND_EXPONENT} * n);
}

std::string formatTime(double seconds) {
    const Duration time(seconds);
    // Hours come from the whole length, not from time.hours, which starts again each day: 90,000
    // seconds are "25:00:00".
    return TwoDigits(WholeUnits(seconds, SECONDS_PER_HOUR)) + ":" + TwoDigits(time.minutes) + ":" +
           TwoDigits(time.seconds);
}

std::string formatTinyTime(double seconds) {
    return TwoDigits(WholeUnits(seconds, SECONDS_PER_MINUTE)) + ":" + TwoDigits(Duration(seconds).seconds);
}

std::string formatLongTime(double seconds) {
    const Duration time(seconds);
    return Counted(WholeUnits(seconds, SECONDS_PER_HOUR), "h ") + Counted(time.minutes, "m ") +
           Counted(time.seconds, "s");
}

std::string formatBigTime(double seconds, bool bShowSeconds) {
    // Whatever the number: a time gone by has its sign in front, not on each unit, and days beyond what an
    // integer holds are still counted.
    const double length = std::abs(Finite(seconds));
    const Duration time(length);
    const double days = std::floor(length / SECONDS_PER_DAY);
    std::string text = days > 0 ? WholeNumber(days) + "d " : "";
    text += Counted(time.hours, "h ") + Counted(time.minutes, "m");
    if (days <= 0 || bShowSeconds) text += " " + Counted(time.seconds, "s");
    // Less than a whole second gone by shows only zeros, so it gets no minus.
    return seconds <= -1 ? "-" + text : text;
}

std::string formatShortTime(double seconds) {
    const Duration time(seconds);
    std::string text;
    if (time.days > 0) text += Counted(time.days, "d ");
    if (time.hours > 0) text += Counted(time.hours, "h ");
    // Once hours are shown, minutes are too, even at zero: 3,605 seconds read "1h 0m 5s".
    if (time.hours > 0 || time.minutes > 0) text += Counted(time.minutes, "m ");
    return text + Counted(time.seconds, "s");
}

}  // namespace ember
