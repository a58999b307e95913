#pragma once

#include <functional>
#include <string_view>

#include "platform/Handle.h"

namespace ember {

class Object;
class Painter;

/// A behaviour or a look, attached to one object and living exactly as long as it does.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *object_; }

    /// Shorthands for the object's operations of the same names.
    void SetActive(bool bActive);
    bool IsActive() const;
    void SetParent(Object& parent);

    /// Runs `callback` after `delay` seconds of frame time, shown or not, unless this component is gone by
    /// then.
    void Invoke(float delay, std::function<void()> callback, std::string_view name = {});
    /// Cancels this component's delayed calls of that name, or all of them.
    void CancelInvoke(std::string_view name = {});

protected:
    /// Makes the component's child objects. Runs once, as soon as the component is attached.
    virtual void Build() {}
    /// Runs once, when the object is first active on the stage; children wake before their parents.
    virtual void Awake() {}
    /// Runs once, after everything that woke with it, before it is first updated or drawn.
    virtual void Start() {}

    /// These run while the object is active. The base versions of the two updates only mark the component as
    /// having no use for that round, which then leaves it out: an override never calls them.
    virtual void Update(float /*deltaTime*/) { bSkipsUpdate_ = true; }
    virtual void FixedUpdate() { bSkipsFixedUpdate_ = true; }
    virtual void OnApplicationPause(bool /*bPaused*/) {}
    virtual void OnApplicationQuit() {}

    /// The object survives loads, and has just been rescued from a parent that is being destroyed.
    virtual void OnParentGone() {}

    /// Drawn under the object's children, over them, and over the whole screen. Like the updates, the base
    /// version of the last marks the component as drawing nothing there, which then leaves it out.
    virtual void Draw(Painter& /*painter*/) {}
    virtual void DrawOver(Painter& /*painter*/) {}
    virtual void DrawOverlay(Painter& /*painter*/) { bSkipsOverlay_ = true; }

    /// Pictures and labels far outnumber behaviours; setting this keeps them off the frame loop's list.
    bool bPassive = false;

private:
    friend class Engine;
    friend class Object;
    friend class Painter;

    using Tracked::ExpireHandles;

    Object* object_ = nullptr;
    bool bAwake_ = false;
    bool bStarted_ = false;
    bool bSkipsUpdate_ = false;
    bool bSkipsFixedUpdate_ = false;
    bool bSkipsOverlay_ = false;
};

}  // namespace ember
