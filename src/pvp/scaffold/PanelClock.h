#pragma once

#include <utility>

namespace ember {

/// A panel's own time for its countdown: set when the status arrives, then run on by the frames.
struct PanelClock {
    double localTime = 0;
    float elapsed = 0;

    /// True, about once a second, when the time has moved on.
    bool Tick(float deltaTime) {
        elapsed += deltaTime;
        if (elapsed <= 1) return false;
        localTime += std::exchange(elapsed, 0.0f);
        return true;
    }
};

}  // namespace ember
