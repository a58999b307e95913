#pragma once

#include <optional>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Sprite.h"
#include "platform/scene/Component.h"

namespace ember {

/// A picture over its object's rectangle.
class Image : public Component {
public:
    enum class Mode {
        Fit,      ///< as large as the rectangle allows, keeping its proportions
        Stretch,  ///< over the whole rectangle
        Sliced,   ///< over the whole rectangle, with `border` units of each edge unstretched
        Tiled,    ///< repeated at its own size
        Solid,    ///< no picture: the rectangle in `color`
    };

    Sprite sprite;
    Color color;  ///< multiplies the picture
    Mode mode = Mode::Fit;
    float border = 0;
    float fillAmount = 1;  ///< the share that is shown, from the left or from the bottom
    bool bFillUpwards = false;

    explicit Image(Sprite picture = {}, Mode imageMode = Mode::Fit);

    /// Gives the object the sprite's own size.
    void SetNativeSize();

private:
    void Draw(Painter& painter) override;

    /// The native size of `sizedSprite_`, looked up again only when the sprite changes.
    Sprite sizedSprite_;
    std::optional<Vec2> nativeSize_;
};

}  // namespace ember
