#pragma once

#include <SDL_surface.h>

#include <cstdint>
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

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = 0);
    /// From a surface of any format with straight alpha.
    explicit Bitmap(SDL_Surface& surface);

    Pixel* Row(int y) { return pixels.data() + std::ptrdiff_t{y} * width; }
    const Pixel* Row(int y) const { return pixels.data() + std::ptrdiff_t{y} * width; }
    int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
    std::size_t Bytes() const { return pixels.size() * sizeof(Pixel); }

    /// With straight alpha.
    Owned<SDL_Surface, SDL_FreeSurface> ToSurface() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;
};

}  // namespace ember
