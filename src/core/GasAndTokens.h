#pragma once

#include "platform/scene/Object.h"

namespace ember {

class Label;

/// The gas and the battle tokens, each with the wait for its next unit, as the top of most screens shows
/// them. It is a part of its screen, which keeps it as a field, builds it in its layout and says when to
/// refresh it.
struct GasAndTokens {
    static constexpr float STRIP_HEIGHT = 52;
    /// The room that one of the two gauges takes.
    static constexpr Vec2 GAUGE_SIZE{240, 34};

    Label* energyText = nullptr;
    Label* nextEnergyCounterText = nullptr;
    Label* tokensText = nullptr;
    Label* tokensCounterText = nullptr;

    /// Both gauges on a strip across the screen, whose upper edge is `top`.
    Object& AddStrip(Object& parent, float top);
    /// One gauge, for a screen that arranges them itself or has no use for the other.
    void AddGas(Object& parent, Vec2 centre);
    void AddTokens(Object& parent, Vec2 centre);

    /// Credits the battle tokens that are due, if it shows them.
    void Refresh();
};

}  // namespace ember
