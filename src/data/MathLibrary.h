#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Color.h"
#include "platform/DateTime.h"

namespace ember {

class Clock;

/// The game's one random generator, its time base, and a few conversions that everything uses.
class MathLibrary {
public:
    /// A whole number between the bounds, both included and in either order.
    static int Randomize(int min, int max);
    /// The lower bound plus a whole draw modulo (width + 1), so it can pass the upper bound by less than 1.
    static double Randomize(double min, double max);
    static float Randomize(float min, float max);
    /// One entry of a list that is not empty, each as likely as any other.
    template <class List>
    static const auto& Pick(const List& list) {
        return list[static_cast<std::size_t>(Randomize(0, static_cast<int>(list.size()) - 1))];
    }

    /// Makes the draws that follow repeatable.
    static void Seed(std::uint32_t seed);
    /// Takes the raw draws (0 to 2^31 - 2) from `source` in place of the generator; none goes back to it.
    static void SetDrawSource(std::function<int()> source);

    /// The clock must outlive its use here. Without one, time stands at 0.
    static void SetClock(const Clock* clock);
    /// Game time: whole seconds of the local clock since 0001-01-01 00:00:00.
    static double GetNowInSeconds();
    static DateTime ConvertSecondsToDateTime(double seconds) { return DateTime::FromSeconds(seconds); }
    /// Moves a server's time stamp onto game time, given what both clocks read at one moment.
    static double AdjustToLocalTime(double localTime, double systemTime, double timeFromServerToConvert) {
        return localTime - systemTime + timeFromServerToConvert;
    }

    /// Reads "RRGGBB" or "RRGGBBAA", ignoring "#" and "0x". Meant for the game's own fixed texts: anything
    /// else throws, or in a constant fails to compile.
    static constexpr Color HexToColor(std::string_view hex) {
        char digits[9] = {};
        std::size_t count = 0;
        for (std::size_t i = 0; i < hex.size() && count < sizeof digits; ++i) {
            if (hex.substr(i).starts_with("0x")) {
                ++i;
            } else if (hex[i] != '#') {
                digits[count++] = hex[i];
            }
        }
        return Color::FromHex({digits, count == 8 ? 8U : 6U}).value();
    }
    /// "RRGGBB", without the alpha.
    static std::string ColorToHex(Color color);

    /// 32 lower-case digits; empty for the empty text. A checksum, not a way to keep secrets.
    static std::string GetMd5Hash(std::string_view input);

    /// Whether two squares overlap, each given by its centre and half its side.
    static bool IsCollidingRadius(float x1, float y1, float r1, float x2, float y2, float r2);
};

/// Turns an ordering round: a std::map<int, double, ReverseComparer<int>> lists its highest key first.
template <class T, class Comparer = std::less<T>>
struct ReverseComparer {
    Comparer original{};

    auto Compare(const T& left, const T& right) const { return original(right, left); }
    auto operator()(const T& left, const T& right) const { return Compare(left, right); }
};

}  // namespace ember
