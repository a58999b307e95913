#pragma once

#include <vector>

#include "platform/scene/DrawList.h"
#include "platform/scene/Object.h"
#include "platform/scene/Placement.h"

namespace ember {

/// Turns the scene graph into a draw list. Components draw through it, in their object's own space.
class Painter {
public:
    /// The components that may draw over the whole screen, in the order of the tree, kept from frame to frame
    /// while the tree keeps its shape.
    struct Overlays {
        std::vector<Component*> drawers;
        TreeShape gathered;
    };

    static void Paint(Object& stage, DrawList& list, Overlays& overlays);

    /// Whether anything of that rectangle can be seen.
    bool Shows(const Rect& local) const;
    /// Adds `item` over `local`; with `localClip`, only the part inside that.
    void Add(DrawItem item, const Rect& local, const Rect* localClip = nullptr);
    /// Adds an item whose rectangle is already in screen units.
    void AddOnScreen(DrawItem item);

    const Placement& GetPlacement() const { return state_.placement; }

private:
    struct State {
        Placement placement;
        Rect clip = SCREEN_RECT;
        float alpha = 1;
    };

    explicit Painter(DrawList& list) : list_(list) {}
    void PaintObject(Object& object, const State& parent);
    bool IsInClip(const Rect& screen, float rotation) const;

    DrawList& list_;
    State state_;
};

}  // namespace ember
