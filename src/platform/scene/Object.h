#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Placement.h"

namespace ember {

/// A class's name without its namespace.
template <class T>
constexpr std::string_view ClassName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]<"));
    return name.substr(name.rfind(':') + 1);
}

/// A position and a size, as layouts write them: {x, y, width, height}.
struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// Marks the moment that something was gathered from the tree, which holds until the tree reshapes.
class TreeShape {
public:
    bool Holds() const;
    void Mark();
    /// What was gathered is to be gathered again.
    void Forget() { bMarked_ = false; }

private:
    std::uint64_t at_ = 0;
    bool bMarked_ = false;
};

/// A node of the scene graph: a rectangle that owns its components and its children.
/// Children are drawn after their parent and in order, so the last one is on top.
class Object final : public Tracked {
public:
    /// Whether a tap that reaches the object stops there.
    enum class Blocking {
        None,
        Rectangle,
        Screen,  ///< modal: nothing drawn before it can be tapped, wherever and however small it is
        Never,   ///< taps pass through it and all its descendants, controls included
    };

    std::string name;
    std::string tag;
    Vec2 position;           ///< of the pivot, from the parent's pivot (or from `anchor`); y grows upwards
    Vec2 size;               ///< unused while `bStretch`
    Vec2 pivot{0.5f, 0.5f};  ///< (0, 0) is the lower left corner and (1, 1) the upper right
    std::optional<Vec2> anchor;  ///< the point of the parent's rectangle that `position` counts from
    Vec2 scale{1, 1};
    float rotation = 0;  ///< degrees, anticlockwise
    float alpha = 1;     ///< of the whole group
    Blocking blocking = Blocking::None;
    bool bStretch = false;        ///< covers its parent's rectangle
    bool bClips = false;          ///< children are cut to its rectangle
    bool bInteractive = true;     ///< while false, its controls and its descendants' ignore the pointer
    bool bSurvivesLoads = false;  ///< is rescued, inactive, when an ancestor is destroyed
    bool bPressed = false;        ///< drawn a little smaller: the finger is on it

    explicit Object(std::string_view objectName);
    ~Object();

    /// Adds an empty child, which groups others.
    Object& AddChild(std::string_view childName, Box box = {});
    /// Adds an empty child that covers this object.
    Object& AddLayer(std::string_view childName);

    /// Adds a child that carries a new T, named after the class unless it is bound to a field.
    /// It is fully built before it can wake.
    template <class T, class... Arguments>
    T& Spawn(std::string_view childName = ClassName<T>(), Arguments&&... arguments) {
        auto child = std::make_unique<Object>(childName);
        T& component = child->Add<T>(std::forward<Arguments>(arguments)...);
        Adopt(std::move(child));
        return component;
    }

    /// Attaches a new T to this object and builds it.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    bool IsWithin(const Object& ancestor) const;
    /// Moves the object on top of the parent's other children. Its local position stays.
    void SetParent(Object& parent);
    void SetSiblingIndex(std::size_t index);
    Object& Adopt(std::unique_ptr<Object> child);

    void SetActive(bool bActive);
    /// The object's own switch.
    bool IsActiveSelf() const { return bActiveSelf_; }
    /// On the stage, with its own switch and every ancestor's on.
    bool IsActive() const { return bActive_; }

    /// Hides the object now and destroys it, with its children, between steps.
    void Destroy();

    Object& Place(Box box);
    Vec2 Size() const;
    /// The rectangle in the object's own space.
    Rect LocalRect() const;
    /// The pivot in the parent's space.
    Vec2 OriginInParent() const;
    Placement GetPlacement() const;
    /// The rectangle on the screen, from its top left corner.
    Rect ScreenRect() const { return GetPlacement().ToScreen(LocalRect()); }
    Vec2 ScreenToLocal(Vec2 point) const { return GetPlacement().ToLocal(ScreenToStage(point)); }
    Vec2 LocalToScreen(Vec2 point) const { return StageToScreen(GetPlacement().ToStage(point)); }

    /// The names from the root, joined by "/".
    std::string Path() const;
    /// The active objects with that tag, at or below this one, in drawing order.
    std::vector<Object*> FindWithTag(std::string_view wanted);
    /// How many objects this one and its descendants are.
    std::size_t Count() const;
    /// Grows whenever any object anywhere gains or loses a child or a component, or turns on or off, so
    /// that what was gathered from the tree can be kept while it stays the same.
    static std::uint64_t Reshapes() { return reshapes_; }

    /// Calls `visit` for this object and its descendants, the active ones only, in drawing order.
    /// It must not add or move objects.
    template <class Visit>
    void ForEachActive(Visit&& visit) {
        if (!bActive_) return;
        visit(*this);
        for (const auto& child : children_) child->ForEachActive(visit);
    }

private:
    friend class Engine;
    friend class Painter;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void SpreadActivity(bool bParentActive, std::vector<Component*>& woken);
    void ExpireAll();
    static void Reshaped() { ++reshapes_; }

    static inline std::uint64_t reshapes_ = 0;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool bActiveSelf_ = true;
    bool bActive_ = false;
    bool bStage_ = false;
};

inline bool TreeShape::Holds() const {
    return bMarked_ && at_ == Object::Reshapes();
}

inline void TreeShape::Mark() {
    at_ = Object::Reshapes();
    bMarked_ = true;
}

}  // namespace ember
