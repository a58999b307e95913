#include "backend/render/Canvas.h"

#include <algorithm>
#include <cstring>

#include "platform/Numbers.h"
#include "platform/Prefetch.h"

namespace ember {
namespace {

/// Pixels are blended four at a time, as two sets of 16-bit lanes: blue with red, and green with alpha.
using Four = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));

constexpr Pixel EVEN_BYTES = 0x00FF00FF;
constexpr int FRACTION_BITS = 16;
/// Far beyond any window, yet small enough to add up without overflow.
constexpr float FARTHEST = 1e6F;

/// What to multiply each channel by, 256 being 1.
struct Factors {
    Four blueRed;
    Four greenAlpha;
};

/// A colour's channel, multiplied by its alpha, where `full` stands for 1.
Pixel Level(float channel, float alpha, float full) {
    return static_cast<Pixel>(
        ToInt(std::clamp(channel, 0.F, 1.F) * std::clamp(alpha, 0.F, 1.F) * full + 0.5F));
}

Factors FactorsOf(Color tint) {
    const auto factor = [&](float channel) { return Level(channel, tint.a, 256); };
    return {Four{} + (factor(tint.r) << 16 | factor(tint.b)), Four{} + (factor(1) << 16 | factor(tint.g))};
}

Pixel PixelOf(Color color) {
    const auto byte = [&](float channel) { return Level(channel, color.a, 255); };
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Four Scaled(Four pixels, const Factors& by) {
    const Lanes blueRed = Lanes(pixels & EVEN_BYTES) * Lanes(by.blueRed);
    const Lanes greenAlpha = Lanes(pixels >> 8 & EVEN_BYTES) * Lanes(by.greenAlpha);
    return Four(blueRed >> 8) | (Four(greenAlpha) & ~EVEN_BYTES);
}

Four Over(Four above, Four below) {
    Four left = 256 - (above >> 24);
    left |= left << 16;
    return above + Scaled(below, {left, left});
}

bool IsPlain(const Factors& tint) {
    constexpr Pixel WHOLE = 256 << 16 | 256;
    return tint.blueRed[0] == WHOLE && tint.greenAlpha[0] == WHOLE;
}

void BlendRow(Pixel* target, const Pixel* source, int count, const Factors& tint) {
    const auto blend = [&](int at, std::size_t bytes) {
        Four above{};
        Four below{};
        std::memcpy(&above, source + at, bytes);
        std::memcpy(&below, target + at, bytes);
        below = Over(Scaled(above, tint), below);
        std::memcpy(target + at, &below, bytes);
    };
    // Most of a picture is clear or opaque, and blending either gives what was below or what is above, to the
    // bit: those pixels are left or copied.
    const bool bPlain = IsPlain(tint);
    int at = 0;
    for (; at + 4 <= count; at += 4) {
        const Pixel* const four = source + at;
        if ((four[0] | four[1] | four[2] | four[3]) == 0) continue;
        if (bPlain && (four[0] & four[1] & four[2] & four[3]) >> 24 == 0xFF) {
            std::memcpy(target + at, four, sizeof(Four));
        } else {
            blend(at, sizeof(Four));
        }
    }
    for (; at < count; ++at) blend(at, sizeof(Pixel));
}

/// The rows of a picture lie far apart in memory, and were mostly last read a frame or more ago: each row is
/// asked for a few rows ahead, so that it has arrived by the time that it is blended.
constexpr int ROWS_AHEAD = 3;

template <Use use = Use::Read>
void PrefetchRow(const Pixel* row, int count) {
    Prefetch<use>(row, static_cast<std::size_t>(count) * sizeof(Pixel));
}

/// Visits each row from `first` up to `end`, once `ask` has been called for it, some rows before.
void EachRowAsked(int first, int end, const auto& ask, const auto& visit) {
    for (int row = first; row < std::min(first + ROWS_AHEAD, end); ++row) ask(row);
    for (int row = first; row < end; ++row) {
        if (row + ROWS_AHEAD < end) ask(row + ROWS_AHEAD);
        visit(row);
    }
}

/// `share` of 256 is all `to`.
Pixel Mix(Pixel from, Pixel to, Pixel share) {
    const auto mix = [&](int shift) {
        return (from >> shift & EVEN_BYTES) * (256 - share) + (to >> shift & EVEN_BYTES) * share;
    };
    return (mix(0) >> 8 & EVEN_BYTES) | (mix(8) & ~EVEN_BYTES);
}

/// Between the four nearest pixels, at a point in fixed-point pixels. All around the bitmap is clear.
Pixel Sample(const Bitmap& bitmap, std::int64_t u, std::int64_t v) {
    const std::int64_t x = u >> FRACTION_BITS;
    const std::int64_t y = v >> FRACTION_BITS;
    const auto at = [&](std::int64_t column, std::int64_t row) {
        const bool bInside = column >= 0 && column < bitmap.width && row >= 0 && row < bitmap.height;
        return bInside ? bitmap.pixels[static_cast<std::size_t>(row * bitmap.width + column)] : 0;
    };
    const Pixel topLeft = at(x, y), topRight = at(x + 1, y), lowLeft = at(x, y + 1),
                lowRight = at(x + 1, y + 1);
    if (topLeft == topRight && topLeft == lowLeft && topLeft == lowRight) return topLeft;
    const auto share = [](std::int64_t fixed) {
        return static_cast<Pixel>(fixed >> (FRACTION_BITS - 8) & 0xFF);
    };
    return Mix(Mix(topLeft, topRight, share(u)), Mix(lowLeft, lowRight, share(u)), share(v));
}

std::int64_t Fixed(float value) {
    return ToInt64(std::clamp(value, -FARTHEST, FARTHEST) * (1 << FRACTION_BITS));
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void CopyArea(const PixelRows& from, const PixelRows& to, const SDL_Rect& area) {
    EachRowAsked(
        area.y, area.y + area.h,
        [&](int row) {
            PrefetchRow(from.Row(row) + area.x, area.w);
            PrefetchRow<Use::Write>(to.Row(row) + area.x, area.w);
        },
        [&](int row) { std::copy_n(from.Row(row) + area.x, area.w, to.Row(row) + area.x); });
}

SDL_Rect Quad::Reach() const {
    constexpr int MARGIN = 2;
    const auto whole = [](float value) { return ToInt(std::clamp(value, -FARTHEST, FARTHEST)); };
    const auto [left, right] = std::minmax({corner.x, At({1, 0}).x, At({0, 1}).x, At({1, 1}).x});
    const auto [top, bottom] = std::minmax({corner.y, At({1, 0}).y, At({0, 1}).y, At({1, 1}).y});
    return {whole(left) - MARGIN, whole(top) - MARGIN, whole(right - left) + 2 * MARGIN + 1,
            whole(bottom - top) + 2 * MARGIN + 1};
}

SDL_Rect PartReach(const Bitmap& bitmap, const Quad& place, const SDL_Rect& part) {
    if (SDL_RectEmpty(&part)) return {};
    // A pixel is sampled from the four around it, so one next to the part may still take some of it.
    const auto share = [](int pixels, int of) { return static_cast<float>(pixels) / static_cast<float>(of); };
    const Quad around = place.Part({share(part.x - 1, bitmap.width), share(part.y - 1, bitmap.height),
                                    share(part.w + 2, bitmap.width), share(part.h + 2, bitmap.height)});
    return Overlap(around.Reach(), place.Reach());
}

SDL_Rect InkReach(const Bitmap& bitmap, const Quad& place) {
    return bitmap.ink ? PartReach(bitmap, place, *bitmap.ink) : place.Reach();
}

void Canvas::SetClip(const SDL_Rect& clip) {
    clip_ = Overlap(clip, {0, 0, target_.width, target_.height});
}

void Canvas::Fill(const SDL_Rect& rect, Color color) {
    const SDL_Rect part = Overlap(rect, clip_);
    const Factors untinted = FactorsOf({});
    row_.assign(static_cast<std::size_t>(part.w), PixelOf(color));
    for (int y = part.y; y < part.y + part.h; ++y) {
        if (color.a >= 1) {
            std::ranges::copy(row_, At(part.x, y));
        } else {
            BlendRow(At(part.x, y), row_.data(), part.w, untinted);
        }
    }
}

void Canvas::Draw(const Bitmap& bitmap, int x, int y, Color tint) {
    const SDL_Rect ink = bitmap.Ink();
    const SDL_Rect part = Overlap({x + ink.x, y + ink.y, ink.w, ink.h}, clip_);
    const Factors factors = FactorsOf(tint);
    const auto source = [&](int row) { return bitmap.Row(row - y) + (part.x - x); };
    EachRowAsked(
        part.y, part.y + part.h, [&](int row) { PrefetchRow(source(row), part.w); },
        [&](int row) { BlendRow(At(part.x, row), source(row), part.w, factors); });
}

void Canvas::DrawMirrored(const Bitmap& bitmap, int x, int y, Color tint) {
    const SDL_Rect ink = bitmap.Ink();
    const SDL_Rect part = Overlap({x + bitmap.width - ink.x - ink.w, y + ink.y, ink.w, ink.h}, clip_);
    if (SDL_RectEmpty(&part)) return;
    const Factors factors = FactorsOf(tint);
    // The bitmap's column that lands at the part's right edge, from which its row is read forwards.
    const int first = x + bitmap.width - (part.x + part.w);
    const auto source = [&](int row) { return bitmap.Row(row - y) + first; };
    row_.resize(static_cast<std::size_t>(part.w));
    EachRowAsked(
        part.y, part.y + part.h, [&](int row) { PrefetchRow(source(row), part.w); },
        [&](int row) {
            std::reverse_copy(source(row), source(row) + part.w, row_.begin());
            BlendRow(At(part.x, row), row_.data(), part.w, factors);
        });
}

void Canvas::Draw(const Bitmap& bitmap, const Quad& place, Color tint) {
    const float area = Cross(place.across, place.down);
    if (!(std::abs(area) >= 1)) return;
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    const auto inBitmap = [&](Vec2 offset) {
        return Vec2{Cross(offset, place.down), Cross(place.across, offset)} * size * (1 / area);
    };
    constexpr Vec2 HALF{0.5F, 0.5F};
    const SDL_Rect reach = place.Reach();
    const SDL_Rect part = Overlap(InkReach(bitmap, place), clip_);
    const Factors factors = FactorsOf(tint);
    const std::int64_t stepU = Fixed(inBitmap({1, 0}).x);
    const std::int64_t stepV = Fixed(inBitmap({1, 0}).y);
    row_.resize(static_cast<std::size_t>(part.w));
    for (int y = part.y; y < part.y + part.h; ++y) {
        // Stepping from the same column whatever the clip, a part drawn again matches its surroundings.
        const Vec2 start =
            inBitmap(Vec2{static_cast<float>(reach.x), static_cast<float>(y)} + HALF - place.corner) - HALF;
        std::int64_t u = Fixed(start.x) + stepU * (part.x - reach.x);
        std::int64_t v = Fixed(start.y) + stepV * (part.x - reach.x);
        for (Pixel& pixel : row_) {
            pixel = Sample(bitmap, u, v);
            u += stepU;
            v += stepV;
        }
        BlendRow(At(part.x, y), row_.data(), part.w, factors);
    }
}

}  // namespace ember
