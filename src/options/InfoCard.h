#pragma once

#include <string>

#include "ui/theme/Theme.h"

namespace ember {

/// A card of a panel's list that explains something beside a picture, over room for the controls that do it.
struct InfoCard {
    static constexpr float WORDS_HEIGHT = 196;
    /// The width that its controls may take.
    static constexpr float INNER_WIDTH = theme::ROW_WIDTH - 40;

    Sprite picture;
    std::string title;
    std::string text;
    float controlsHeight = 0;

    /// Adds the card `top` below the canvas's upper edge, and returns the room for its controls.
    Object& AddTo(Object& canvas, float top) const;
};

}  // namespace ember
