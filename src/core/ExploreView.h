#pragma once

#include "platform/PerRun.h"

namespace ember {

/// The mission board, as the controller knows it. ExploreScript derives from it.
class ExploreView {
public:
    /// When the board last drew its offers. A new colony and a restore zero it, so that it draws again.
    static inline PerRun<double> lastGeneratedAvailableQuests{0.0};

protected:
    ~ExploreView() = default;
};

}  // namespace ember
