#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Sprite.h"

namespace ember {

/// One glyph of a run of text shaped as a whole: joined letters, marks set over their letters.
struct ShapedGlyph {
    std::uint32_t index = 0;    ///< within its font
    std::int32_t font = 0;      ///< which of the fonts of the run's weight
    std::uint32_t cluster = 0;  ///< the first character of the run that it draws
    /// In font sizes; the offset is from the pen, y upwards.
    float advance = 0;
    Vec2 offset;
};

/// How far a glyph's ink reaches above and below the baseline, in font sizes: up and down from its pen.
struct Ink {
    float above = 0;
    float below = 0;
};

/// What the scene graph needs to know of pictures and type in order to lay things out.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// A sprite's own size in screen units; nothing for an unknown one.
    virtual std::optional<Vec2> SpriteSize(const Sprite& sprite) = 0;
    /// How far a character moves the pen, as a fraction of the font size. There is no kerning.
    virtual float Advance(char32_t character, bool bBold) = 0;

    /// The text with each letter and its accents composed into one character where Unicode has one (NFC);
    /// nothing when it is composed already.
    virtual std::optional<std::string> Composed(std::string_view /*text*/) { return std::nullopt; }
    /// The embedding level of each character by the bidirectional algorithm, each paragraph (ended by '\n')
    /// taking its direction from its first strong letter: odd levels read right to left. Empty when the
    /// whole text reads left to right.
    virtual std::vector<std::uint8_t> Levels(std::u32string_view /*text*/) { return {}; }
    /// Shapes a run of one direction into `glyphs`, from left to right as they are seen. False, with nothing
    /// shaped, when the run needs no shaping: then each character stands alone with its own advance.
    virtual bool Shape(std::u32string_view /*run*/, bool /*bRightToLeft*/, bool /*bBold*/,
                       std::vector<ShapedGlyph>& /*glyphs*/) {
        return false;
    }
    /// The ink of a character standing alone, or of a glyph of a shaped run, from the font's own outlines;
    /// nothing beyond the line when that is not known.
    virtual Ink InkOf(char32_t /*character*/, bool /*bBold*/) { return {}; }
    virtual Ink InkOf(const ShapedGlyph& /*glyph*/, bool /*bBold*/) { return {}; }
};

}  // namespace ember
