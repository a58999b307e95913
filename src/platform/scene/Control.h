#pragma once

#include <string_view>

#include "platform/Geometry.h"
#include "platform/scene/Component.h"

namespace ember {

/// The editing keys.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Paste };

/// A component that the pointer or the keyboard works. Its object's rectangle takes taps.
/// Input goes to the nearest control, at or above the object under the pointer, that wants that kind.
class Control : public Component {
public:
    virtual bool WantsTaps() const { return false; }
    virtual void OnPress(bool /*bDown*/) {}
    virtual void OnTap() {}

    virtual bool WantsDrags() const { return false; }
    /// The finger came down on it (and may not move at all), or left it.
    virtual void OnGrab(bool /*bHeld*/) {}
    /// Points are on the screen.
    virtual void OnDrag(Vec2 /*from*/, Vec2 /*to*/) {}
    virtual void OnWheel(float /*notches*/) {}

    /// A control that wants keys gets the focus when it is tapped.
    virtual bool WantsKeys() const { return false; }
    virtual void OnText(std::string_view /*utf8*/) {}
    virtual void OnKey(Key /*key*/) {}
};

}  // namespace ember
