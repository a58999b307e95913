/*
 * Shows a sprite or a plain colour in its object's rectangle. Draw leaves early when nothing would
 * be seen, fits the area to the picture if asked, cuts it by the fill amount and hands the painter
 * one item.
 */
#include "platform/widgets/Image.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Painter.h"
#include "platform/services/Graphics.h"

namespace ember {
namespace {

std::optional<Vec2> NativeSize(const Sprite& sprite) {
    return Engine::Current().GetServices().graphics.SpriteSize(sprite);
}

Rect Fitted(const Rect& area, Vec2 native) {
    // The smaller ratio lets both sides fit: a 200 by 100 picture in a 100 by 100 area becomes 100
    // by 50, with 25 left above and below.
    const Vec2 size = native * std::min(area.width / native.x, area.height / native.y);
    const Vec2 corner = area.Centre() - size * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

DrawItem::Kind KindOf(Image::Mode mode) {
    switch (mode) {
        case Image::Mode::Sliced: return DrawItem::Kind::Sliced;
        case Image::Mode::Tiled: return DrawItem::Kind::Tiled;
        case Image::Mode::Solid: return DrawItem::Kind::Fill;
        default: return DrawItem::Kind::Picture;
    }
}

}  // namespace

Image::Image(Sprite picture, Mode imageMode) : sprite(std::move(picture)), mode(imageMode) {
    bPassive = true;
}

void Image::SetNativeSize() {
    if (const auto native = NativeSize(sprite)) GetObject().size = *native;
}

void Image::Draw(Painter& painter) {
    Rect area = GetObject().LocalRect();
    const bool bFilled = fillAmount > 0;  // false too for the 0 / 0 of an empty store
    if (!bFilled || (!sprite && mode != Mode::Solid) || !painter.Shows(area)) return;
    if (mode == Mode::Fit) {
        // The size is asked for again only when the sprite changes; without one, the picture takes
        // the whole area.
        if (sprite != sizedSprite_) nativeSize_ = NativeSize(sizedSprite_ = sprite);
        if (nativeSize_) area = Fitted(area, *nativeSize_);
    }
    Rect shown = area;
    (bFillUpwards ? shown.height : shown.width) *= fillAmount;
    painter.Add({.kind = KindOf(mode), .color = color, .sprite = sprite, .border = border}, area,
                fillAmount < 1 ? &shown : nullptr);
}

}  // namespace ember
