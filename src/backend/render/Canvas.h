#pragma once

#include <SDL_rect.h>

#include <vector>

#include "backend/render/Bitmap.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

namespace ember {

inline SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

/// Where a picture lands: its top left corner, and its top and left edges from there.
struct Quad {
    Vec2 corner;
    Vec2 across;
    Vec2 down;

    /// (0, 0) is the corner and (1, 1) the opposite one.
    Vec2 At(Vec2 share) const { return corner + across * share.x + down * share.y; }
    /// A part of it, measured in shares of the whole.
    Quad Part(const Rect& share) const {
        return {At({share.x, share.y}), across * share.width, down * share.height};
    }
    /// Every pixel that drawing it may touch.
    SDL_Rect Reach() const;

    bool operator==(const Quad&) const = default;
};

/// Every pixel that drawing the bitmap over that place may take from a part of it, in its own pixels.
SDL_Rect PartReach(const Bitmap& bitmap, const Quad& place, const SDL_Rect& part);
/// Every pixel that drawing the bitmap over that place may change: around the part of it that is not clear.
SDL_Rect InkReach(const Bitmap& bitmap, const Quad& place);

/// Copies an area of one set of rows to the same place in another.
void CopyArea(const PixelRows& from, const PixelRows& to, const SDL_Rect& area);

/// Blends pictures onto a bitmap.
class Canvas {
public:
    explicit Canvas(PixelRows target) : target_(target), clip_{0, 0, target.width, target.height} {}
    explicit Canvas(Bitmap& target) : Canvas(PixelRows(target)) {}

    /// Nothing is drawn outside the clip. It starts as the whole canvas.
    void SetClip(const SDL_Rect& clip);

    void Fill(const SDL_Rect& rect, Color color);
    /// Pixel for pixel: the quick way.
    void Draw(const Bitmap& bitmap, int x, int y, Color tint = {});
    /// The same, mirrored left to right: its last column lands at `x`.
    void DrawMirrored(const Bitmap& bitmap, int x, int y, Color tint = {});
    /// Stretched, turned or mirrored, and smoothed.
    void Draw(const Bitmap& bitmap, const Quad& place, Color tint = {});

private:
    Pixel* At(int x, int y) const { return target_.Row(y) + x; }

    PixelRows target_;
    SDL_Rect clip_;
    std::vector<Pixel> row_;
};

}  // namespace ember
