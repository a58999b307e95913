#pragma once

#include <cstdint>
#include <vector>

#include "backend/render/Bitmap.h"

namespace ember {

/// A bitmap as runs of equal pixels. The game's flat art shrinks to a fraction that way, and unpacks many
/// times quicker than it is rasterised.
class PackedBitmap {
public:
    explicit PackedBitmap(const Bitmap& bitmap);

    Bitmap Unpack() const;
    std::size_t Bytes() const { return lengths_.size() + colors_.size() * sizeof(Pixel); }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> lengths_;
    std::vector<Pixel> colors_;
};

}  // namespace ember
