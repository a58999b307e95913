#pragma once

#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/scene/Component.h"

namespace ember {

/// A hand that bobs beside a control. It shows only while a tap would reach that control, so that it never
/// points into a popup, or at a button that a tab is covering.
class TutorialPointer : public Component {
public:
    /// Where the hand comes from: the side on which it covers least. From within, it lies on the control
    /// itself and points up at its middle, for one that other controls hem in on every side.
    enum class Side { Above, Below, Right, Within };

    /// The first button on screen under `within`, narrowed down by whichever names are given.
    struct Target {
        Object* within;
        std::string_view row = {};
        std::string_view action = {};
        Side side = Side::Above;
    };

    /// It points at the first of the targets that can be tapped. They must outlive it.
    explicit TutorialPointer(std::vector<Target> targets) : targets_(std::move(targets)) {}

private:
    void Build() override;
    void Update(float deltaTime) override;
    void PointAt(const Rect& area, Side side);

    std::vector<Target> targets_;
    Object* hand_ = nullptr;
    float time_ = 0;
};

}  // namespace ember
