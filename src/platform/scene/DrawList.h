#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Sprite.h"

namespace ember {

/// A text, wrapped and placed in its box. It never changes once made, so its address can key a cache.
struct TextLayout {
    /// What sets the letters off from their ground, in the dark outline colour.
    enum class Edge { None, Shadow, Outline };

    struct Glyph {
        char32_t code = 0;
        Vec2 pen;  ///< the left end of its baseline, from the box's top left corner, y downwards
        float advance = 0;
        Color color;
        /// A glyph of a shaped run: which of the fonts of the text's weight, and the glyph within it. Else
        /// -1, and the glyph is the character's own.
        std::int32_t font = -1;
        std::uint32_t index = 0;
    };

    std::vector<Glyph> glyphs;
    Vec2 box;
    Rect bounds;  ///< the part of the box that the lines take
    float fontSize = 0;
    /// Where a caret stands, from the box's left, at each place between the letters that a player sees
    /// (`LetterBreaks`), in typed order: after the letter before it, on the side where that letter's
    /// direction goes on, or at the line's start before the first. Only for a text on one line, when asked
    /// for.
    std::vector<float> carets;
    bool bBold = false;
    bool bPointFiltered = false;
    Edge edge = Edge::None;
};

/// One thing for the renderer to draw.
struct DrawItem {
    enum class Kind {
        Fill,     ///< `rect` in `color`
        Picture,  ///< `sprite` stretched over `rect`
        Sliced,   ///< the same, but `border` units of each of the sprite's edges keep their size
        Tiled,    ///< `sprite` repeated at its own size from the top left of `rect`
        Text,     ///< `text`, whose box is `rect`
    };

    Kind kind = Kind::Fill;
    Rect rect;           ///< in screen units from the top left, before it is turned
    Rect clip;           ///< nothing is drawn outside it
    Vec2 scale{1, 1};    ///< how far `rect` is magnified from the object's own size; negative mirrors
    float rotation = 0;  ///< degrees anticlockwise about the centre of `rect`
    Color color;         ///< multiplies the picture or the text; holds the groups' transparency
    Sprite sprite;
    float border = 0;
    std::shared_ptr<const TextLayout> text;

    bool operator==(const DrawItem&) const = default;
};

/// A whole frame, bottom first, with nothing in it that is off screen. Equal lists are equal frames.
using DrawList = std::vector<DrawItem>;

}  // namespace ember
