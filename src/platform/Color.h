/*
 * Holds a colour as four floats and reads it from packed or written hexadecimal, all usable at
 * compile time. FromHex gathers the digits into one integer, from which Channel picks single
 * bytes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ember {

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb) {
        // Channel keeps the lowest byte only, so the shifted values need no mask here.
        return {Channel(rgb >> 16), Channel(rgb >> 8), Channel(rgb), 1};
    }

    /// Reads exactly six or eight hexadecimal digits.
    static constexpr std::optional<Color> FromHex(std::string_view digits) {
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        std::uint32_t value = 0;
        for (const char digit : digits) {
            const auto place = std::string_view("0123456789abcdefABCDEF").find(digit);
            if (place == std::string_view::npos) return std::nullopt;
            // Capitals follow the 16 lower-case places, so 'A' at 16 becomes 10 and 'F' at 21
            // becomes 15.
            value = value << 4 | static_cast<std::uint32_t>(place < 16 ? place : place - 6);
        }
        // With eight digits the last two are the alpha: "66666666" gives 102 / 255, or 0.4.
        return digits.size() == 6 ? Rgb(value) : Rgb(value >> 8).WithAlpha(Channel(value));
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr float Channel(std::uint32_t byte) { return static_cast<float>(byte & 0xFF) / 255; }
};

}  // namespace ember
