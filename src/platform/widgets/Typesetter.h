#pragma once

#include <string_view>

#include "platform/scene/DrawList.h"

namespace ember {

class Graphics;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 24;  ///< the largest; a text that does not fit is set smaller
    Color color;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool bBold = true;
    TextLayout::Edge edge = TextLayout::Edge::None;
    bool bRichText = true;  ///< off, tags show as they are
    bool bPointFiltered = false;
    /// Rather than be set smaller than three quarters of `size`, the text is cut where a letter ends, with
    /// "…" after it.
    bool bCuts = false;
    /// The text is set smaller until the ink of its letters, accents and all, keeps to its box (the font's
    /// own outlines tell how far each reaches); what no size keeps there is set as though it did. Nothing is
    /// drawn above or below its box and lines, so that accents piled on a letter stay in its row.
    bool bClipped = false;

    bool operator==(const TextStyle&) const = default;

    /// Variations, for layouts: theme::BODY.Sized(26).Left().
    constexpr TextStyle Sized(float newSize) const { return With(&TextStyle::size, newSize); }
    constexpr TextStyle Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
    constexpr TextStyle Left() const { return With(&TextStyle::align, Align::Left); }
    constexpr TextStyle Right() const { return With(&TextStyle::align, Align::Right); }
    constexpr TextStyle Top() const { return With(&TextStyle::verticalAlign, VerticalAlign::Top); }
    constexpr TextStyle Outlined() const { return With(&TextStyle::edge, TextLayout::Edge::Outline); }
    constexpr TextStyle Plain() const { return With(&TextStyle::bRichText, false); }
    constexpr TextStyle Cut() const { return With(&TextStyle::bCuts, true); }
    constexpr TextStyle Clipped() const { return With(&TextStyle::bClipped, true); }

private:
    template <class Field>
    constexpr TextStyle With(Field TextStyle::*field, Field value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// This many blanks in a row are a gap left for an icon: a line never breaks inside one or drops it.
inline constexpr std::size_t ICON_GAP_BLANKS = 3;
/// An icon in a gap is as tall as the text, and keeps this share of the text's size clear on either side.
inline constexpr float ICON_CLEARANCE = 0.22f;

/// Sets a text in a box at the largest size, up to the style's, at which all of it fits; with `bCarets`, it
/// also finds where a caret stands between its letters.
TextLayout Typeset(std::string_view text, const TextStyle& style, Vec2 box, Graphics& graphics,
                   bool bCarets = false);

}  // namespace ember
