#pragma once

#include <optional>

#include "platform/Geometry.h"
#include "platform/Sprite.h"

namespace ember {

/// What the scene graph needs to know of pictures and type in order to lay things out.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// A sprite's own size in screen units; nothing for an unknown one.
    virtual std::optional<Vec2> SpriteSize(const Sprite& sprite) = 0;
    /// How far a character moves the pen, as a fraction of the font size. There is no kerning.
    virtual float Advance(char32_t character, bool bBold) = 0;
};

}  // namespace ember
