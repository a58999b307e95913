/*
 * Holds the colours and text styles that the layouts share, as compile-time constants. A style is
 * a starting point: a widget takes it as it is or derives a variant on the spot, as in
 * CAPTION.Sized(21) or HEADING.Colored(INK).
 */
#pragma once

#include "platform/widgets/Typesetter.h"

namespace ember::theme {

inline constexpr Color INK = Color::Rgb(0x12161D);
inline constexpr Color PANEL = Color::Rgb(0x1F2733);
inline constexpr Color ROW = Color::Rgb(0x2B3644);
inline constexpr Color SLATE = Color::Rgb(0x46566B);
inline constexpr Color MIST = Color::Rgb(0x9AA8B8);
inline constexpr Color CREAM = Color::Rgb(0xF1EAD9);
inline constexpr Color WHITE = Color::Rgb(0xFFFFFF);
inline constexpr Color ORANGE = Color::Rgb(0xF2792B);
inline constexpr Color GREEN = Color::Rgb(0x3FAE4F);
inline constexpr Color RED = Color::Rgb(0xD8433B);
inline constexpr Color GOLD = Color::Rgb(0xF0C22B);
inline constexpr Color SKY = Color::Rgb(0x4FC3F7);
inline constexpr Color VIOLET = Color::Rgb(0xC84FD0);

// The two white styles, this and CAPTION, have a shadow edge; the others keep the default edge of
// TextStyle.
inline constexpr TextStyle TITLE{.size = 34, .color = WHITE, .edge = TextLayout::Edge::Shadow};
inline constexpr TextStyle HEADING{.size = 28, .color = CREAM};
inline constexpr TextStyle STRONG{.size = 22, .color = CREAM};
inline constexpr TextStyle BODY{.size = 23, .color = CREAM, .bBold = false};
inline constexpr TextStyle NOTE{.size = 16, .color = MIST};
inline constexpr TextStyle CAPTION{.size = 28, .color = WHITE, .edge = TextLayout::Edge::Shadow};

}  // namespace ember::theme
