/*
 * Stores a bitmap as parallel lists of run lengths and colours, with runs free to cross row ends,
 * and refills it in the same order.
 */
#include "backend/render/PackedBitmap.h"

#include <algorithm>

namespace ember {

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : width_(bitmap.width), height_(bitmap.height) {
    // A length must fit in one byte: 600 equal pixels become runs of 255, 255 and 90.
    constexpr std::ptrdiff_t LONGEST_RUN = UINT8_MAX;
    const auto end = bitmap.pixels.end();
    for (auto run = bitmap.pixels.begin(); run != end;) {
        const auto next = std::find_if(run, run + std::min(end - run, LONGEST_RUN),
                                       [color = *run](Pixel pixel) { return pixel != color; });
        lengths_.push_back(static_cast<std::uint8_t>(next - run));
        colors_.push_back(*run);
        run = next;
    }
    lengths_.shrink_to_fit();
    colors_.shrink_to_fit();
}

Bitmap PackedBitmap::Unpack() const {
    Bitmap bitmap(width_, height_);
    Pixel* pixel = bitmap.pixels.data();
    // The lengths add up to the packed bitmap's pixel count, which bounds the fill.
    for (std::size_t run = 0; run < lengths_.size(); ++run)
        pixel = std::fill_n(pixel, lengths_[run], colors_[run]);
    return bitmap;
}

}  // namespace ember
