#pragma once

#include "platform/scene/Control.h"

namespace ember {

/// A window (its object) onto a larger content, which is dragged, flung and wheeled.
/// The content hangs from the window's top centre, so a list's rows have negative y; give it the list's
/// height. Its position is the scroll state: a map may centre its pivot, and move or scale it directly.
class ScrollView : public Control {
public:
    bool bHorizontal = false;
    bool bVertical = true;
    bool bShowsThumb = true;

    Object& Content() const { return *content_; }
    void SetContentHeight(float height);

    /// (0, 0) shows the content's lower left corner, (1, 1) its upper right.
    void SetNormalizedPosition(Vec2 normalized);
    Vec2 GetNormalizedPosition() const;
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }
    /// Scrolls as little as it takes to show `descendant`.
    void Reveal(const Object& descendant);

    bool WantsDrags() const override { return true; }
    void OnGrab(bool bHeld) override;
    void OnDrag(Vec2 from, Vec2 to) override;
    void OnWheel(float notches) override;

private:
    /// The content's positions that show its upper right and its lower left corner.
    struct Travel {
        Vec2 least;
        Vec2 most;
    };

    void Build() override;
    void Update(float deltaTime) override;
    void DrawOver(Painter& painter) override;
    Travel GetTravel() const;
    void MoveTo(Vec2 position);

    Object* content_ = nullptr;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    bool bHeld_ = false;
};

}  // namespace ember
