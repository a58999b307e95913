#pragma once

#include <string_view>

#include "platform/scene/Control.h"

namespace ember {

class Engine;

/// Hands the pointer and the keyboard to the controls. Points are screen units from the top left.
class Input {
public:
    /// How far a finger may wander before its tap becomes a drag.
    static constexpr float DRAG_THRESHOLD = 12;

    explicit Input(Engine& engine) : engine_(engine) {}

    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    /// The gesture was broken off: nothing is clicked.
    void PointerCancel();
    /// Positive notches turn the wheel away from the player.
    void Wheel(Vec2 point, float notches);

    /// Both go to the focused control, if there is one.
    void Type(std::string_view utf8);
    void PressKey(Key key);

    Vec2 PointerPosition() const { return pointer_; }
    /// The control that has the keyboard, while it is on screen.
    Control* Focused() const;
    void SetFocus(Control* control) { focused_ = control; }

    /// The topmost object that stops a tap at that point, or none.
    Object* HitTest(Vec2 point) const;
    /// The control that a tap at that point would work, or none.
    Control* TapTarget(Vec2 point) const;

private:
    Control* DragTarget(Vec2 point) const;
    void LetGo();

    Engine& engine_;
    Vec2 pointer_;
    Vec2 pressedAt_;
    Handle<Control> pressed_;
    Handle<Control> grabbed_;
    Handle<Control> focused_;
    bool bDragging_ = false;
};

}  // namespace ember
