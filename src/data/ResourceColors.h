#pragma once

#include "platform/Color.h"

namespace ember {

/// The colour in which each kind of amount is written, on every screen.
struct ResourceColors {
    static constexpr Color MATERIALS_COLOR_NORMAL = Color::Rgb(0x00A0FF);
    static constexpr Color MATERIALS_COLOR_BOOSTED = Color::Rgb(0x00FF00);
    static constexpr Color FOOD_COLOR_NORMAL = Color::Rgb(0xFF8400);
    static constexpr Color FOOD_COLOR_BOOSTED = Color::Rgb(0x00FF00);
    static constexpr Color AP_COLOR_NORMAL = Color::Rgb(0x99D9EA);
    static constexpr Color SP_COLOR_NORMAL = Color::Rgb(0xEEE246);
    static constexpr Color LEVELUP_COLOR_NORMAL = Color::Rgb(0x25C254);
    static constexpr Color STORAGE_COLOR_NORMAL = Color::Rgb(0xB9824C);
};

}  // namespace ember
