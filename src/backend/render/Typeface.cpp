/*
 * Turns characters and the glyphs of shaped runs into white bitmaps that can start at any quarter
 * of a pixel, and measures their advances and ink. LetterOf picks a character's font once, through
 * FaceFor, and both measuring and Render build on that choice. Shape splits a run by font, has
 * HarfBuzz shape each part, and gives out glyph indices with their font's place in `faces_`, which
 * InkOf and ShapedGlyphOf take back; so faces may be added at the end but not moved or removed.
 * Characters are measured and drawn through separate handles, while shaped glyphs share one for
 * both.
 */
#include "backend/render/Typeface.h"

#include <freetype/ftoutln.h>
#include <freetype/ftsynth.h>

#include <stdexcept>

#include "backend/render/UnicodeText.h"

namespace ember {
namespace {

// At this size an advance of 1024 pixels becomes 0.5 of the font size, and one whole pixel is only
// 1/2048 of it.
constexpr int MEASURING_SIZE = 2048;
// At 72 dots to an inch a point is a pixel. Dividing it by STEPS for the height alone gives 18,
// which makes a character four times as wide as it is high.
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

// Asked only about characters that the game's own font lacks, as FaceFor tries that font first.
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
    // A glyph without ink, such as a space, ends with `top` equal to `bottom`: no rows are left,
    // and the second loop has nothing to do.
    int top = 0;
    int bottom = bitmap.height;
    while (top < bottom && isClear(top)) ++top;
    while (top < bottom && isClear(bottom - 1)) --bottom;
    bitmap.pixels = std::vector(bitmap.Row(top), bitmap.Row(bottom));
    bitmap.height = bottom - top;
    // Moves the top down by the rows cut above it, so that the ink stays where it was: a top of
    // -14 with two clear rows becomes -12.
    glyph.top += top;
}

}  // namespace

Typeface::Typeface(const std::string& file, bool bBold, FontFinder& finder) : finder_(finder), bBold_(bBold) {
    FT_Library outlines = nullptr;
    // A failure here is not fatal: ShaperOf then has nothing to give and Shape returns false,
    // while single characters are still drawn through SDL_ttf.
    if (FT_Init_FreeType(&outlines) == 0) outlineLibrary_.reset(outlines);
    faces_.push_back(Open({file}));
    if (!faces_.front().measuring || !faces_.front().drawing)
        throw std::runtime_error("cannot open the font " + file + " (it comes with fonts-roboto-unhinted)");
}

// Opens `measuring` first and stops at the first failure, so a face that has `drawing` has both.
// FaceFor relies on that when it checks `drawing` alone.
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

Ink Typeface::InkOf(char32_t character) {
    // The entry is made before the font is known, so a character that shows nothing keeps its
    // default ink and is not looked up again.
    const auto [entry, bNew] = inks_.try_emplace(character);
    const std::size_t face = bNew ? LetterOf(character).face : NONE;
    if (face != NONE) {
        int bottom = 0;
        int top = 0;
        TTF_GlyphMetrics32(faces_[face].measuring.get(), character, nullptr, nullptr, &bottom, &top, nullptr);
        // The bottom is measured upwards from the baseline, hence the change of sign: a lowest
        // point of -512 gives a reach of 0.25 below it.
        entry->second = {static_cast<float>(top) / MEASURING_SIZE,
                         static_cast<float>(-bottom) / MEASURING_SIZE};
    }
    return entry->second;
}

/// From the glyph's outline at the measuring size, made bold as it is drawn.
Ink Typeface::InkOf(int font, std::uint32_t index) {
    const auto [entry, bNew] = shapedInks_.try_emplace({font, index});
    const auto face = static_cast<std::size_t>(font);
    Shaper* const shaper = bNew && face < faces_.size() ? ShaperOf(face) : nullptr;
    if (!shaper) return entry->second;
    FT_Face outlines = shaper->outlines.get();
    // RenderShaped uses the same outlines and skips setting a size that it believes is in place.
    // Zero, written before any early return, makes it set its own again after this measurement.
    shaper->outlinesSize = 0;
    if (FT_Set_Char_Size(outlines, 0, FT_F26Dot6{MEASURING_SIZE} * 64, ONE_TO_ONE_DPI, ONE_TO_ONE_DPI) != 0 ||
        FT_Load_Glyph(outlines, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return entry->second;
    if (faces_[face].source.bEmbolden) FT_GlyphSlot_Embolden(outlines->glyph);
    FT_BBox box{};
    // The control box takes in the curves' control points, so it may be a little larger than the
    // ink but not smaller.
    FT_Outline_Get_CBox(&outlines->glyph->outline, &box);
    // FreeType counts in 64ths of a pixel, so a `yMax` of 98304 is 98304 / 131072 = 0.75 of the
    // font size.
    constexpr float UNITS = MEASURING_SIZE * 64;
    entry->second = {static_cast<float>(box.yMax) / UNITS, static_cast<float>(-box.yMin) / UNITS};
    return entry->second;
}

const Glyph& Typeface::GlyphOf(char32_t character, int size, int phase) {
    // The key's font stays at -1, which keeps character 65 apart from glyph 65 of font 0 in the
    // cache that both kinds share.
    const Key key{size, character, phase};
    return glyphs_.Get(key, [&] { return Render(key); });
}

void Typeface::EndFrame() {
    glyphs_.EndFrame(GLYPH_BUDGET);
}

// Settles font and advance at the first meeting. The reference outlasts later additions, as an
// unordered_map does not move its elements.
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

/// The game's font when it has the character; else the installed font that fontconfig puts first for it, so
/// that a character looks the same whatever was drawn before it. Else the game's font's box.
std::size_t Typeface::FaceFor(char32_t character) {
    if (TTF_GlyphIsProvided32(faces_.front().measuring.get(), character)) return 0;
    // Some fonts draw these as a dotted square with their name.
    if (IsInvisible(character)) return NONE;
    const std::optional<FontFinder::Found> found = finder_.Find(character, bBold_);
    if (!found) return 0;
    std::size_t face = 1;
    while (face < faces_.size() && faces_[face].source != *found) ++face;
    if (face == faces_.size()) {
        Face opened = Open(*found);
        // A font that does not open is not added, and the character is remembered as the game's
        // font's box.
        if (!opened.drawing) return 0;
        faces_.push_back(std::move(opened));
    }
    // Its list of characters may promise more than the font holds.
    return TTF_GlyphIsProvided32(faces_[face].measuring.get(), character) ? face : 0;
}

// Opens the file for shaping when first asked, and returns null when that cannot be done. The
// pointer stays valid as `faces_` grows, since the shaper is held apart from its face.
Typeface::Shaper* Typeface::ShaperOf(std::size_t index) {
    Face& face = faces_[index];
    if (face.shaper) return face.shaper->font ? face.shaper.get() : nullptr;
    // Stored before anything can fail: a shaper without a font marks the failure, so later calls
    // return null without trying the file again.
    face.shaper = std::make_unique<Shaper>();
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file_or_fail(face.source.file.c_str()));
    FT_Face outlines = nullptr;
    if (!blob || !outlineLibrary_ ||
        FT_New_Face(outlineLibrary_.get(), face.source.file.c_str(), face.source.index, &outlines) != 0)
        return nullptr;
    face.shaper->outlines.reset(outlines);
    // HarfBuzz counts references: the font holds on to its face, and the face to the blob, so both
    // local owners may let go at the end.
    const Owned<hb_face_t, hb_face_destroy> typeface(
        hb_face_create(blob.get(), static_cast<unsigned>(face.source.index)));
    // HarfBuzz gives positions in these units by default, and Shape divides by them, so zero is
    // ruled out.
    face.shaper->unitsPerEm = static_cast<float>(std::max(1U, hb_face_get_upem(typeface.get())));
    face.shaper->font.reset(hb_font_create(typeface.get()));
    return face.shaper.get();
}

bool Typeface::Shape(std::u32string_view run, bool bRightToLeft, std::vector<ShapedGlyph>& glyphs) {
    if (run.empty() || (!bRightToLeft && std::ranges::none_of(run, NeedsShaping))) return false;
    // Each character in its own font; a mark or a joiner in its letter's, where that has it.
    std::vector<std::size_t> fonts(run.size(), NONE);
    for (std::size_t i = 0; i < run.size(); ++i) {
        const std::size_t own = LetterOf(run[i]).face;
        const bool bClings = i > 0 && fonts[i - 1] != NONE && ClingsToLetterBefore(run[i]);
        if (bClings && (own == NONE || TTF_GlyphIsProvided32(faces_[fonts[i - 1]].measuring.get(), run[i])))
            fonts[i] = fonts[i - 1];
        else
            fonts[i] = own;
    }
    // Characters at the start that have no font take the first one found after them, or the game's
    // when the whole run has none.
    const auto firstSeen = std::ranges::find_if(fonts, [](std::size_t font) { return font != NONE; });
    std::replace(fonts.begin(), firstSeen, NONE, firstSeen == fonts.end() ? 0 : *firstSeen);
    // The rest take the font before them. A soft hyphen that the game's font lacks gets here, as
    // it is below U+0300 and so does not cling.
    for (std::size_t i = 1; i < run.size(); ++i) {
        if (fonts[i] == NONE) fonts[i] = fonts[i - 1];
    }

    // The parts from left to right as they are seen, each shaped with the whole run around it.
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    // Fonts 0 0 2 0 make the parts [0, 2), [2, 3) and [3, 4).
    for (std::size_t begin = 0, end = 0; begin < run.size(); begin = end) {
        for (end = begin + 1; end < run.size() && fonts[end] == fonts[begin];) ++end;
        parts.emplace_back(begin, end);
    }
    // HarfBuzz returns the glyphs of a right-to-left part from left to right already; only the
    // parts themselves are still in reading order.
    if (bRightToLeft) std::ranges::reverse(parts);
    for (const auto& [begin, end] : parts) {
        Shaper* const shaper = ShaperOf(fonts[begin]);
        if (!shaper) return false;
        hb_buffer_t* const buffer = buffer_.get();
        hb_buffer_clear_contents(buffer);
        // The whole run is passed with the part marked in it, so that letters at the part's edges
        // still join their neighbours, and clusters count from the start of the run.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()),
                            static_cast<int>(run.size()), static_cast<unsigned>(begin),
                            static_cast<int>(end - begin));
        hb_buffer_guess_segment_properties(buffer);
        // Set after the guess, which is wanted for the script and language but could choose
        // another direction.
        hb_buffer_set_direction(buffer, bRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_shape(shaper->font.get(), buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        const float em = shaper->unitsPerEm;
        for (unsigned i = 0; i < count; ++i) {
            glyphs.push_back({.index = infos[i].codepoint,
                              .font = static_cast<std::int32_t>(fonts[begin]),
                              .cluster = infos[i].cluster,
                              .advance = static_cast<float>(positions[i].x_advance) / em,
                              .offset = {static_cast<float>(positions[i].x_offset) / em,
                                         static_cast<float>(positions[i].y_offset) / em}});
        }
    }
    return true;
}

const Glyph& Typeface::ShapedGlyphOf(int font, std::uint32_t index, int size, int phase) {
    const Key key{size, index, phase, font};
    return glyphs_.Get(key, [&] { return RenderShaped(key); });
}

/// Draws the character STEPS times too wide, then narrows it, which can start at any step of a pixel.
Glyph Typeface::Render(const Key& key) {
    // Comes before the reference to the face is taken, because meeting a new character may add to
    // `faces_` and move its elements.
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
    // With a phase of 1 and ink that starts 2 steps left of the pen, the first step is -1: `left`
    // is (-1 - 3) / 4 = -1 and `offset` is 3. Ten wide columns then need (3 + 10 + 3) / 4 = 4
    // pixels.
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
    // A pixel has gathered at most four columns of 255. Dividing the sum by STEPS brings it back
    // to a byte, which the multiplication copies into all four channels.
    for (Pixel& pixel : glyph.bitmap.pixels) pixel = pixel / STEPS * 0x01010101;
    Trim(glyph);
    return glyph;
}

/// As Render, by glyph rather than by character, through the font's outlines.
Glyph Typeface::RenderShaped(const Key& key) {
    const auto index = static_cast<std::size_t>(key.font);
    Shaper* const shaper = index < faces_.size() ? ShaperOf(index) : nullptr;
    if (!shaper) return {};
    FT_Face outlines = shaper->outlines.get();
    if (key.size != shaper->outlinesSize &&
        FT_Set_Char_Size(outlines, 0, FT_F26Dot6{key.size} * 64, ONE_TO_ONE_DPI, ONE_TO_ONE_DPI / STEPS) != 0)
        return {};
    // Recorded only once the size has been set, so that a failure is not taken for a size in
    // place.
    shaper->outlinesSize = key.size;
    if (FT_Load_Glyph(outlines, key.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // Works on the outline, so it has to come before the glyph is rendered.
    if (faces_[index].source.bEmbolden) FT_GlyphSlot_Embolden(outlines->glyph);
    if (FT_Render_Glyph(outlines->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& wide = outlines->glyph->bitmap;

    const int firstStep = key.phase + outlines->glyph->bitmap_left;
    // Rounds down on both sides of zero, as the ink may start right of the pen too: step 6 gives
    // pixel 1 and offset 2, step -1 gives pixel -1 and offset 3.
    const int left = firstStep >= 0 ? firstStep / STEPS : -((STEPS - 1 - firstStep) / STEPS);
    const int offset = firstStep - left * STEPS;
    const auto width = static_cast<int>(wide.width);
    const auto height = static_cast<int>(wide.rows);
    Glyph glyph{Bitmap((offset + width + STEPS - 1) / STEPS, height), left, -outlines->glyph->bitmap_top};
    for (int y = 0; y < height; ++y) {
        const unsigned char* const coverage = wide.buffer + std::ptrdiff_t{y} * wide.pitch;
        for (int x = 0; x < width; ++x) glyph.bitmap.Row(y)[(offset + x) / STEPS] += coverage[x];
    }
    for (Pixel& pixel : glyph.bitmap.pixels) pixel = pixel / STEPS * 0x01010101;
    Trim(glyph);
    return glyph;
}

}  // namespace ember
