#pragma once

#include <SDL_rect.h>

#include "platform/Geometry.h"
#include "platform/Numbers.h"

namespace ember {

/// The game's screen among a window's pixels: as large as fits, and centred between bars.
class Viewport {
public:
    Viewport(int width, int height)
        : scale_(std::min(static_cast<float>(width) / SCREEN_SIZE.x,
                          static_cast<float>(height) / SCREEN_SIZE.y)),
          origin_{std::floor((static_cast<float>(width) - std::round(SCREEN_SIZE.x * scale_)) / 2),
                  std::floor((static_cast<float>(height) - std::round(SCREEN_SIZE.y * scale_)) / 2)} {}

    /// Pixels to a screen unit.
    float Scale() const { return scale_; }
    Vec2 ToPixels(Vec2 point) const { return origin_ + point * scale_; }
    Vec2 ToScreen(Vec2 pixel) const { return (pixel - origin_) * (1 / scale_); }

    /// Each edge goes to its nearest pixel, so rectangles that touch still do.
    SDL_Rect ToPixels(const Rect& rect) const {
        const Rect seen = rect.Intersection(SCREEN_RECT);
        if (seen.IsEmpty()) return {};
        const Vec2 from = ToPixels(Vec2{seen.x, seen.y});
        const Vec2 to = ToPixels(Vec2{seen.x + seen.width, seen.y + seen.height});
        return {Nearest(from.x), Nearest(from.y), Nearest(to.x) - Nearest(from.x),
                Nearest(to.y) - Nearest(from.y)};
    }

    static int Nearest(float pixels) { return ToInt(std::floor(pixels + 0.5F)); }

private:
    float scale_;
    Vec2 origin_;
};

}  // namespace ember
