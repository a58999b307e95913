/*
 * Supplies the vector and rectangle arithmetic for layout in screen units. A rectangle without a
 * positive width and height counts as empty, and the overlap test is built on that.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace ember {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::hypot(x, y); }
};

/// The screen, in units. The window scales it to fit.
inline constexpr Vec2 SCREEN_SIZE{640, 1136};

/// An upright rectangle, from its corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The left and lower edges belong to the rectangle and the far ones don't, so a point on the
    // border of two adjoining rectangles is in just one.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Rectangles that lie apart give a negative size: for x from 0 to 10 and from 20 to 25, left
    // is 20 and the width is 10 - 20 = -10. Test the result with IsEmpty before using its size.
    constexpr Rect Intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float low = std::max(y, other.y);
        return {left, low, std::min(x + width, other.x + other.width) - left,
                std::min(y + height, other.y + other.height) - low};
    }
    // Rectangles that merely touch have an intersection of zero width or height, so they don't
    // overlap.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
};

inline constexpr Rect SCREEN_RECT{0, 0, SCREEN_SIZE.x, SCREEN_SIZE.y};

}  // namespace ember
