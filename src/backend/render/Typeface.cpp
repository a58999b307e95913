#include "backend/render/Typeface.h"

#include <stdexcept>

namespace ember {
namespace {

constexpr int MEASURING_SIZE = 2048;
constexpr unsigned ONE_TO_ONE_DPI = 72;
constexpr std::size_t GLYPH_BUDGET = 3 << 20;

/// Cuts off the clear rows above and below.
void Trim(Glyph& glyph) {
    Bitmap& bitmap = glyph.bitmap;
    const auto isClear = [&](int y) {
        return std::all_of(bitmap.Row(y), bitmap.Row(y + 1), std::logical_not());
    };
    int top = 0;
    int bottom = bitmap.height;
    while (top < bottom && isClear(top)) ++top;
    while (top < bottom && isClear(bottom - 1)) --bottom;
    bitmap.pixels = std::vector(bitmap.Row(top), bitmap.Row(bottom));
    bitmap.height = bottom - top;
    glyph.top += top;
}

}  // namespace

Typeface::Typeface(const std::string& file) : measuring_(Open(file)), drawing_(Open(file)) {}

Typeface::Font Typeface::Open(const std::string& file) {
    Font font(TTF_OpenFont(file.c_str(), MEASURING_SIZE));
    if (!font)
        throw std::runtime_error("cannot open the font " + file + " (it comes with fonts-roboto-unhinted)");
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

float Typeface::Advance(char32_t character) {
    const auto [entry, bNew] = advances_.try_emplace(character);
    if (bNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

const Glyph& Typeface::GlyphOf(char32_t character, int size, int phase) {
    const Key key{size, character, phase};
    return glyphs_.Get(key, [&] { return Render(key); });
}

void Typeface::EndFrame() {
    glyphs_.EndFrame(GLYPH_BUDGET);
}

/// Draws the character STEPS times too wide, then narrows it, which can start at any step of a pixel.
Glyph Typeface::Render(const Key& key) {
    TTF_Font* const font = drawing_.get();
    if (key.size != drawingSize_) TTF_SetFontSizeDPI(font, key.size, ONE_TO_ONE_DPI, ONE_TO_ONE_DPI / STEPS);
    drawingSize_ = key.size;
    // The shaded form's palette indices are the coverage.
    const Owned<SDL_Surface, SDL_FreeSurface> wide(
        TTF_RenderGlyph32_Shaded(font, key.character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!wide) return {};

    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(font, key.character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    const int firstStep = key.phase + std::min(inkLeft, 0);
    const int left = (firstStep - (STEPS - 1)) / STEPS;
    const int offset = firstStep - left * STEPS;
    Glyph glyph{Bitmap((offset + wide->w + STEPS - 1) / STEPS, wide->h), left,
                -std::max(inkTop, TTF_FontAscent(font))};
    for (int y = 0; y < wide->h; ++y) {
        const Uint8* const coverage =
            static_cast<const Uint8*>(wide->pixels) + std::ptrdiff_t{y} * wide->pitch;
        for (int x = 0; x < wide->w; ++x) glyph.bitmap.Row(y)[(offset + x) / STEPS] += coverage[x];
    }
    for (Pixel& pixel : glyph.bitmap.pixels) pixel = pixel / STEPS * 0x01010101;
    Trim(glyph);
    return glyph;
}

}  // namespace ember
