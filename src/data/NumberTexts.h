#pragma once

#include <string>

// How amounts and durations are written on every screen, whatever the device's regional settings.

namespace ember {

/// In full below a million, then with two or three decimals: "999,999", "1.235M", "2.50B".
std::string formatLongCurrency(double amount);
/// In full below a thousand, then with at most one decimal: "999", "1.2k", "1M".
std::string formatShortCurrency(double amount);
/// At most one decimal throughout: "999.5", "1.2k".
std::string formatTinyCurrency(double amount);
/// The suffix of 1000 to the power `n`: "k", "M", "B", "T", "Q", "aa" to "zz", "a*" to "z*", then "E+174".
std::string GetCoinSuffix(int n);

/// "01:02:05"
std::string formatTime(double seconds);
/// "62:05"
std::string formatTinyTime(double seconds);
/// "25h 1m 1s"
std::string formatLongTime(double seconds);
/// "1h 2m 5s", or "1d 1h 1m": from a day on, the seconds only when asked for.
std::string formatBigTime(double seconds, bool bShowSeconds = false);
/// Without the leading units that are zero: "5s", "1m 1s", "1d 1h 0m 5s".
std::string formatShortTime(double seconds);

}  // namespace ember
