#pragma once

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <compare>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backend/render/Bitmap.h"
#include "backend/render/BoundedCache.h"
#include "backend/render/FontFinder.h"
#include "backend/system/Owned.h"
#include "platform/services/Graphics.h"

namespace ember {

/// A white character, trimmed to its ink.
struct Glyph {
    Bitmap bitmap;
    /// From the pen, which stands on the baseline, to the bitmap's top left corner.
    int left = 0;
    int top = 0;

    std::size_t Bytes() const { return bitmap.Bytes(); }
};

/// One weight of the game's type, at any size. A character that the game's font lacks comes from the
/// installed font that fontconfig puts first for it, whatever was drawn before; one that no font has is the
/// game's font's box.
class Typeface {
public:
    /// Sizes and the pen's place go in steps of so many to a pixel, which keeps the spacing even.
    static constexpr int STEPS = 4;

    /// Throws when the font cannot be opened. The finder must outlive this.
    Typeface(const std::string& file, bool bBold, FontFinder& finder);

    /// As a fraction of the font size.
    float Advance(char32_t character);
    /// `size` is in steps, and `phase` is how many steps the pen stands into its pixel.
    const Glyph& GlyphOf(char32_t character, int size, int phase);
    /// Shapes a run that needs it (see Graphics::Shape), each part in its letters' font.
    bool Shape(std::u32string_view run, bool bRightToLeft, std::vector<ShapedGlyph>& glyphs);
    /// How far a character's ink, or that of a glyph of a shaped run, reaches above and below the baseline.
    Ink InkOf(char32_t character);
    Ink InkOf(int font, std::uint32_t index);
    /// A glyph of a shaped run.
    const Glyph& ShapedGlyphOf(int font, std::uint32_t index, int size, int phase);
    void EndFrame();

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };
    struct Key {
        int size;
        /// Or, for a shaped glyph, its index within `font`.
        char32_t character;
        int phase;
        int font = -1;

        auto operator<=>(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return (static_cast<std::size_t>(key.character) << 24) ^
                   (static_cast<std::size_t>(key.size) << 4) ^ static_cast<std::size_t>(key.phase) ^
                   (static_cast<std::size_t>(key.font + 1) << 56);
        }
    };
    using Font = Owned<TTF_Font, TTF_CloseFont>;
    /// The same file opened again, at the first run in it that is shaped: to shape, and to draw by glyph.
    struct Shaper {
        Owned<hb_font_t, hb_font_destroy> font;
        Owned<FT_FaceRec_, FT_Done_Face> outlines;
        float unitsPerEm = 1;
        int outlinesSize = 0;
    };
    /// One font file, opened twice.
    struct Face {
        FontFinder::Found source;
        /// Stays at one large size, where rounding does not show in the advances.
        Font measuring;
        Font drawing;
        int drawingSize = 0;
        std::unique_ptr<Shaper> shaper;
    };
    /// What is known of a character once it has been met.
    struct Letter {
        /// Into faces_; NONE for a character that shows nothing.
        std::size_t face = 0;
        float advance = 0;
    };
    static constexpr std::size_t NONE = ~std::size_t{0};

    static Face Open(const FontFinder::Found& source);
    const Letter& LetterOf(char32_t character);
    std::size_t FaceFor(char32_t character);
    Glyph Render(const Key& key);
    Glyph RenderShaped(const Key& key);
    Shaper* ShaperOf(std::size_t face);

    Library library_;
    Owned<FT_LibraryRec_, FT_Done_FreeType> outlineLibrary_;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer_{hb_buffer_create()};
    FontFinder& finder_;
    bool bBold_;
    /// The game's own font first, then the others as they are found.
    std::vector<Face> faces_;
    std::unordered_map<char32_t, Letter> letters_;
    /// Asked for only by the texts that must keep within their boxes.
    std::unordered_map<char32_t, Ink> inks_;
    std::map<std::pair<int, std::uint32_t>, Ink> shapedInks_;
    BoundedCache<Key, Glyph, KeyHash> glyphs_;
};

}  // namespace ember
