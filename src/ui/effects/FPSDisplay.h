#pragma once

#include "platform/scene/Persistent.h"

namespace ember {

/// Writes the smoothed frame time and rate over the screen's top left corner.
class FPSDisplay : public Persistent<FPSDisplay> {
public:
    std::string GetText() const;

private:
    void Update(float frameTime) override;
    void DrawOverlay(Painter& painter) override;

    float deltaTime = 0;
};

}  // namespace ember
