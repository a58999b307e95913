#pragma once

#include "platform/Geometry.h"

namespace ember {

/// Where an object's own space lies on the stage, whose origin is the screen's centre and whose y grows
/// upwards.
struct Placement {
    Vec2 origin;
    Vec2 scale{1, 1};
    float rotation = 0;  ///< degrees, anticlockwise

    Vec2 ToStage(Vec2 local) const;
    Vec2 ToLocal(Vec2 stage) const;
    Placement Child(Vec2 position, Vec2 childScale, float childRotation) const;

    /// The screen rectangle (y downwards) that a local one covers before it is turned about its centre.
    Rect ToScreen(const Rect& local) const;
};

constexpr Vec2 StageToScreen(Vec2 p) {
    return {p.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - p.y};
}

constexpr Vec2 ScreenToStage(Vec2 p) {
    return {p.x - SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - p.y};
}

}  // namespace ember
