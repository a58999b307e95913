/*
 * Converts between SDL surfaces, which hold straight alpha, and bitmaps whose colours are
 * multiplied by alpha, and finds the part of a bitmap that has ink. Loading multiplies, and
 * SavePng goes through ToSurface, which divides again.
 */
#include "backend/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace ember {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Clear pixels return early, which avoids dividing by zero. The cap keeps a channel larger than
// its alpha from spilling into its neighbour: 0x80400000 gives red 64 * 255 / 128 = 127.
Pixel WithStraightAlpha(Pixel pixel) {
    const Pixel alpha = pixel >> 24;
    if (alpha == 0 || alpha == 0xFF) return pixel;
    const auto channel = [&](int shift) {
        return std::min(0xFFU, (pixel >> shift & 0xFF) * 0xFF / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Bitmap::Bitmap(int columns, int rows, Pixel fill)
    : width(columns),
      height(rows),
      pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), fill) {}

void Bitmap::FindInk() {
    int top = height;
    int bottom = 0;
    int left = width;
    int right = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel* const row = Row(y);
        const Pixel* const first = std::find_if(row, row + width, [](Pixel pixel) { return pixel != 0; });
        if (first == row + width) continue;
        // Searches backwards but stops after `first`, so a lone pixel gives `last` = `first` + 1.
        // Both `last` and `bottom` are exclusive.
        const Pixel* const last =
            std::find_if(std::make_reverse_iterator(row + width), std::make_reverse_iterator(first + 1),
                         [](Pixel pixel) { return pixel != 0; })
                .base();
        top = std::min(top, y);
        bottom = y + 1;
        left = std::min(left, static_cast<int>(first - row));
        right = std::max(right, static_cast<int>(last - row));
    }
    // A wholly clear bitmap gets an empty rectangle, which is still set, so Ink() no longer
    // answers with the whole.
    ink = top < bottom ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(surface.w, surface.h) {
    SDL_ConvertPixels(width, height, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_ARGB8888, pixels.data(), Pitch());
    // Alpha 0 turns any colour into 0, the value that FindInk takes for clear. 0x80FF0000 becomes
    // 0x80800000.
    for (Pixel& pixel : pixels) {
        const Pixel alpha = pixel >> 24;
        if (alpha == 0xFF) continue;
        const auto channel = [&](int shift) { return (pixel >> shift & 0xFF) * alpha / 0xFF << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

Surface Bitmap::ToSurface() const {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) std::ranges::transform(pixels, static_cast<Pixel*>(surface->pixels), WithStraightAlpha);
    return surface;
}

void Bitmap::SavePng(const std::string& file) const {
    const Surface surface = ToSurface();
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
    }
}

}  // namespace ember
