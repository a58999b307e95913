/*
 * Turns pointer and key events into calls on controls. A walk down the object tree finds the
 * topmost object that stops a point, and a climb from there finds the nearest control that wants
 * taps or drags. One press may hold two controls, one for the tap and one for the drag, until the
 * distance moved decides. Keys go to the focused control, whose right to them is checked anew at
 * each key.
 */
#include "platform/scene/Input.h"

#include "platform/scene/Engine.h"

namespace ember {
namespace {

Object* Topmost(Object& object, const Placement& parent, Vec2 point, bool bInClip) {
    // Never takes out the whole branch: the children of such an object cannot be hit either.
    if (!object.IsActive() || object.blocking == Object::Blocking::Never) return nullptr;
    const Placement placement = parent.Child(object.OriginInParent(), object.scale, object.rotation);
    const bool bInside = bInClip && placement.ToScreen(object.LocalRect()).Contains(point);
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // A child may stick out of its parent and still be hit there, unless the parent clips.
        if (Object* hit = Topmost(**child, placement, point, object.bClips ? bInside : bInClip)) return hit;
    }
    // Reached when no child was hit; it stops the point even outside its own rectangle.
    if (object.blocking == Object::Blocking::Screen) return &object;
    const bool bStops =
        bInside && (object.blocking == Object::Blocking::Rectangle || object.GetComponent<Control>());
    return bStops ? &object : nullptr;
}

bool IsInteractive(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        if (!above->bInteractive) return false;
    }
    return true;
}

Control* NearestControl(Object* hit, bool (Control::*wants)() const) {
    if (!hit || !IsInteractive(*hit)) return nullptr;
    for (Object* object = hit; object; object = object->Parent()) {
        Control* const control = object->GetComponent<Control>();
        if (control && (control->*wants)()) return control;
        // The modal object's own control has had its chance by now; those around it get none.
        if (object->blocking == Object::Blocking::Screen) break;
    }
    return nullptr;
}

/// Whether a modal object drawn after `object`, and not around it, keeps the player from it.
bool IsCovered(Object& stage, const Object& object) {
    bool bPassed = false;
    bool bCovered = false;
    stage.ForEachActive([&](const Object& other) {
        if (&other == &object) {
            bPassed = true;
        } else if (bPassed && other.blocking == Object::Blocking::Screen && !object.IsWithin(other)) {
            bCovered = true;
        }
    });
    return bCovered;
}

}  // namespace

Object* Input::HitTest(Vec2 point) const {
    // Off the screen, only an object that blocks the whole screen can be hit.
    return Topmost(engine_.Stage(), {}, point, SCREEN_RECT.Contains(point));
}

Control* Input::TapTarget(Vec2 point) const {
    return NearestControl(HitTest(point), &Control::WantsTaps);
}

Control* Input::DragTarget(Vec2 point) const {
    return NearestControl(HitTest(point), &Control::WantsDrags);
}

Control* Input::Focused() const {
    if (!focused_ || !focused_->IsActive()) return nullptr;
    const Object& field = focused_->GetObject();
    // A popup or the loading overlay over the field takes the keys from it too, until it goes.
    return IsInteractive(field) && !IsCovered(engine_.Stage(), field) ? focused_.Get() : nullptr;
}

void Input::PointerDown(Vec2 point) {
    LetGo();
    pointer_ = pressedAt_ = point;
    pressed_ = TapTarget(point);
    grabbed_ = DragTarget(point);
    if (pressed_) pressed_->OnPress(true);
    if (grabbed_) grabbed_->OnGrab(true);
}

void Input::PointerMove(Vec2 point) {
    Vec2 from = std::exchange(pointer_, point);
    if (!grabbed_) return;
    if (!bDragging_) {
        if ((point - pressedAt_).Length() < DRAG_THRESHOLD) return;
        bDragging_ = true;
        // The first drag makes up for the distance held back: pressed at x 100, a move to 108 does
        // nothing, and one to 115 drags from 100 to 115.
        from = pressedAt_;
        if (pressed_) std::exchange(pressed_, {})->OnPress(false);
    }
    grabbed_->OnDrag(from, point);
}

void Input::PointerUp(Vec2 point) {
    PointerMove(point);
    // Must be read before LetGo empties the handle.
    Control* const tapped = pressed_ == TapTarget(point) ? pressed_.Get() : nullptr;
    // A tap elsewhere takes the focus away, while a drag leaves it. OnTap comes later, so a focus
    // set there holds.
    if (!bDragging_) focused_ = tapped && tapped->WantsKeys() ? tapped : nullptr;
    LetGo();
    if (tapped) engine_.Dispatch([tapped] { tapped->OnTap(); });
}

void Input::PointerCancel() {
    LetGo();
}

// Does nothing when nothing is held, so it may be called at any time.
void Input::LetGo() {
    if (pressed_) pressed_->OnPress(false);
    if (grabbed_) grabbed_->OnGrab(false);
    pressed_ = grabbed_ = {};
    bDragging_ = false;
}

void Input::Wheel(Vec2 point, float notches) {
    if (Control* target = DragTarget(point)) engine_.Dispatch([&] { target->OnWheel(notches); });
}

void Input::Type(std::string_view utf8) {
    if (Control* target = Focused()) engine_.Dispatch([&] { target->OnText(utf8); });
}

void Input::PressKey(Key key) {
    if (Control* target = Focused()) engine_.Dispatch([&] { target->OnKey(key); });
}

}  // namespace ember
