#pragma once

#include <SDL_ttf.h>

#include <compare>
#include <string>
#include <unordered_map>

#include "backend/render/Bitmap.h"
#include "backend/render/BoundedCache.h"
#include "backend/system/Owned.h"

namespace ember {

/// A white character, trimmed to its ink.
struct Glyph {
    Bitmap bitmap;
    /// From the pen, which stands on the baseline, to the bitmap's top left corner.
    int left = 0;
    int top = 0;

    std::size_t Bytes() const { return bitmap.Bytes(); }
};

/// One weight of the game's type, at any size.
class Typeface {
public:
    /// Sizes and the pen's place go in steps of so many to a pixel, which keeps the spacing even.
    static constexpr int STEPS = 4;

    /// Throws when the font cannot be opened.
    explicit Typeface(const std::string& file);

    /// As a fraction of the font size.
    float Advance(char32_t character);
    /// `size` is in steps, and `phase` is how many steps the pen stands into its pixel.
    const Glyph& GlyphOf(char32_t character, int size, int phase);
    void EndFrame();

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };
    struct Key {
        int size;
        char32_t character;
        int phase;

        auto operator<=>(const Key&) const = default;
    };
    using Font = Owned<TTF_Font, TTF_CloseFont>;

    static Font Open(const std::string& file);
    Glyph Render(const Key& key);

    Library library_;
    /// Stays at one large size, where rounding does not show in the advances.
    Font measuring_;
    Font drawing_;
    int drawingSize_ = 0;
    std::unordered_map<char32_t, float> advances_;
    BoundedCache<Key, Glyph> glyphs_;
};

}  // namespace ember
