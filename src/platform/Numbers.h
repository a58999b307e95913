#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, the same under any locale, and narrowing that cannot overflow.

namespace ember {

/// An optional sign and decimal digits, with blanks around them or not. None when out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// The general form, such as " -1,000.5E+16 ". The result is always finite.
std::optional<double> ParseNumber(std::string_view text);

/// At most 15 significant digits, with an exponent from 10^15 on ("9.99E+16"). ParseNumber reads whatever
/// this writes: an infinity is written as the largest number, and not-a-number as 0.
std::string NumberText(double value);

/// The form of a number in the stored settings: NumberText's, and "Infinity", "-Infinity" and "NaN" for what
/// is not finite.
std::string StoredNumberText(double value);
/// Reads what StoredNumberText writes: the three texts exactly as written, or ParseNumber's form.
std::optional<double> ParseStoredNumber(std::string_view text);

/// Cuts towards zero and saturates; not-a-number gives 0.
int ToInt(double value);
std::int64_t ToInt64(double value);

/// The nearest whole number; a half goes to the even neighbour.
double RoundHalfEven(double value);

}  // namespace ember
