#include "backend/render/Typeface.h"

#include <stdexcept>

namespace ember {
namespace {

constexpr int MEASURING_SIZE = 2048;
constexpr unsigned ONE_TO_ONE_DPI = 72;
constexpr std::size_t GLYPH_BUDGET = 3 << 20;

/// Marks that shape or steer the letters around them and show nothing themselves, such as the joiners and
/// variation selectors in emoji typed on a phone: where no font draws them they are left out, not boxed.
constexpr std::pair<char32_t, char32_t> INVISIBLE[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool IsInvisible(char32_t character) {
    return std::ranges::any_of(
        INVISIBLE, [&](const auto& range) { return range.first <= character && character <= range.second; });
}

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

Typeface::Typeface(const std::string& file, bool bBold, FontFinder& finder) : finder_(finder), bBold_(bBold) {
    faces_.push_back(Open({file}));
    if (!faces_.front().measuring || !faces_.front().drawing)
        throw std::runtime_error("cannot open the font " + file + " (it comes with fonts-roboto-unhinted)");
}

Typeface::Face Typeface::Open(const FontFinder::Found& source) {
    Face face{source};
    for (Font* const font : {&face.measuring, &face.drawing}) {
        font->reset(TTF_OpenFontIndex(source.file.c_str(), MEASURING_SIZE, source.index));
        if (!*font) return face;
        TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);
        if (source.bEmbolden) TTF_SetFontStyle(font->get(), TTF_STYLE_BOLD);
    }
    return face;
}

float Typeface::Advance(char32_t character) {
    return LetterOf(character).advance;
}

const Glyph& Typeface::GlyphOf(char32_t character, int size, int phase) {
    const Key key{size, character, phase};
    return glyphs_.Get(key, [&] { return Render(key); });
}

void Typeface::EndFrame() {
    glyphs_.EndFrame(GLYPH_BUDGET);
}

const Typeface::Letter& Typeface::LetterOf(char32_t character) {
    const auto [entry, bNew] = letters_.try_emplace(character);
    if (bNew) {
        Letter& letter = entry->second;
        letter.face = FaceFor(character);
        int advance = 0;
        if (letter.face != NONE)
            TTF_GlyphMetrics32(faces_[letter.face].measuring.get(), character, nullptr, nullptr, nullptr,
                               nullptr, &advance);
        letter.advance = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

/// The game's font when it has the character; else a font already opened for others that has it, which
/// keeps a name in one script to one font; else one found among those installed. Else the game's font's box.
std::size_t Typeface::FaceFor(char32_t character) {
    if (TTF_GlyphIsProvided32(faces_.front().measuring.get(), character)) return 0;
    // Some fonts draw these as a dotted square with their name.
    if (IsInvisible(character)) return NONE;
    for (std::size_t face = 1; face < faces_.size(); ++face) {
        if (TTF_GlyphIsProvided32(faces_[face].measuring.get(), character)) return face;
    }
    const std::optional<FontFinder::Found> found = finder_.Find(character, bBold_);
    if (!found) return 0;
    for (std::size_t face = 1; face < faces_.size(); ++face) {
        // Its list of characters promised more than the font holds.
        if (faces_[face].source == *found) return 0;
    }
    Face face = Open(*found);
    if (!face.drawing || !TTF_GlyphIsProvided32(face.measuring.get(), character)) return 0;
    faces_.push_back(std::move(face));
    return faces_.size() - 1;
}

/// Draws the character STEPS times too wide, then narrows it, which can start at any step of a pixel.
Glyph Typeface::Render(const Key& key) {
    const std::size_t index = LetterOf(key.character).face;
    if (index == NONE) return {};
    Face& face = faces_[index];
    TTF_Font* const font = face.drawing.get();
    if (key.size != face.drawingSize)
        TTF_SetFontSizeDPI(font, key.size, ONE_TO_ONE_DPI, ONE_TO_ONE_DPI / STEPS);
    face.drawingSize = key.size;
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
