#pragma once

#include "platform/Geometry.h"
#include "platform/scene/Component.h"

namespace ember {

class TweenHandler;

/// Drifts its object across the screen, again and again, starting from wherever it was placed.
class CloudScript : public Component {
public:
    /// A whole crossing takes `seconds`. `to.x` is not 0.
    CloudScript(float seconds, Vec2 from, Vec2 to)
        : duration(seconds), startX(from.x), startY(from.y), destX(to.x), destY(to.y) {}

    void Travel();
    void Reset();

private:
    void Awake() override;
    void Start() override { Travel(); }

    float duration;
    float startX;
    float startY;
    float destX;
    float destY;
    TweenHandler* tweenHandler = nullptr;
};

}  // namespace ember
