/*
 * Converts between an object's space, the stage and the screen: points are scaled, then turned,
 * then moved, and ToLocal undoes these steps in reverse.
 */
#include "platform/scene/Placement.h"

#include <numbers>

namespace ember {
namespace {

Vec2 Turned(Vec2 p, float degrees) {
    if (degrees == 0) return p;
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    return {p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
}

}  // namespace

Vec2 Placement::ToStage(Vec2 local) const {
    return origin + Turned(local * scale, rotation);
}

Vec2 Placement::ToLocal(Vec2 stage) const {
    const Vec2 p = Turned(stage - origin, -rotation);
    // An axis scaled to nothing has no inverse, so its coordinate becomes 0 instead of a division
    // by zero.
    return {scale.x == 0 ? 0 : p.x / scale.x, scale.y == 0 ? 0 : p.y / scale.y};
}

Placement Placement::Child(Vec2 position, Vec2 childScale, float childRotation) const {
    // Mirroring on one axis reverses the sense of turning: under a scale of (-1, 1), a child's 30
    // degrees becomes -30.
    const bool bMirrored = scale.x * scale.y < 0;
    return {ToStage(position), scale * childScale, rotation + (bMirrored ? -childRotation : childRotation)};
}

Rect Placement::ToScreen(const Rect& local) const {
    const Vec2 centre = StageToScreen(ToStage(local.Centre()));
    const float width = std::abs(local.width * scale.x);
    const float height = std::abs(local.height * scale.y);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace ember
