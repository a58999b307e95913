#pragma once

#include <SDL_surface.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/system/Owned.h"

namespace ember {

/// 0xAARRGGBB with the colours multiplied by the alpha, so that blending and filtering leave no fringe.
using Pixel = std::uint32_t;

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    /// Holds every pixel that is not clear, once `FindInk` has looked.
    std::optional<SDL_Rect> ink;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = 0);
    /// From a surface of any format with straight alpha.
    explicit Bitmap(SDL_Surface& surface);

    Pixel* Row(int y) { return pixels.data() + std::ptrdiff_t{y} * width; }
    const Pixel* Row(int y) const { return pixels.data() + std::ptrdiff_t{y} * width; }
    int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
    std::size_t Bytes() const { return pixels.size() * sizeof(Pixel); }
    /// Where its pixels that are not clear may lie: the whole of it, unless `FindInk` has looked.
    SDL_Rect Ink() const { return ink.value_or(SDL_Rect{0, 0, width, height}); }
    /// Finds `ink`, for a bitmap that will not be drawn on again.
    void FindInk();

    /// With straight alpha.
    Owned<SDL_Surface, SDL_FreeSurface> ToSurface() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;
};

/// Rows of pixels to draw on, a bitmap's or a window's, whose rows may lie further apart than their width.
struct PixelRows {
    Pixel* first = nullptr;
    std::ptrdiff_t stride = 0;  ///< in pixels
    int width = 0;
    int height = 0;

    PixelRows() = default;
    PixelRows(Pixel* firstRow, std::ptrdiff_t rowStride, int columns, int rows)
        : first(firstRow), stride(rowStride), width(columns), height(rows) {}
    explicit PixelRows(Bitmap& bitmap)
        : PixelRows(bitmap.pixels.data(), bitmap.width, bitmap.width, bitmap.height) {}

    Pixel* Row(int y) const { return first + std::ptrdiff_t{y} * stride; }

    bool operator==(const PixelRows&) const = default;
};

}  // namespace ember
