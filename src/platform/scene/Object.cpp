/*
 * Keeps the tree of objects, in which each owns its children and components. An object is active
 * when its own flag and those of all its ancestors are set; the result is stored in each object
 * and spread downwards when a flag or a parent changes. Moves take an object out with Detach and
 * put it back, and changes of shape or activity are reported through Reshaped, on which the
 * engine's gathered lists depend. Waking and deletion are left to the engine.
 */
#include "platform/scene/Object.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace ember {

void Component::SetActive(bool bActive) {
    object_->SetActive(bActive);
}

bool Component::IsActive() const {
    return object_->IsActive();
}

void Component::SetParent(Object& parent) {
    object_->SetParent(parent);
}

void Component::Invoke(float delay, std::function<void()> callback, std::string_view name) {
    Engine::Current().Schedule(*this, delay, std::move(callback), name);
}

void Component::CancelInvoke(std::string_view name) {
    Engine::Current().Unschedule(*this, name);
}

Object::Object(std::string_view objectName) : name(objectName) {}

Object::~Object() {
    // Handles to the object and its components expire before any component's destructor runs. The
    // children are still there then, as members go after this body.
    ExpireAll();
    // Behaviours go before the widgets that they point at.
    while (!components_.empty()) components_.pop_back();
}

void Object::ExpireAll() {
    ExpireHandles();
    for (const auto& component : components_) component->ExpireHandles();
}

Object& Object::AddChild(std::string_view childName, Box box) {
    return Adopt(std::make_unique<Object>(childName)).Place(box);
}

Object& Object::AddLayer(std::string_view childName) {
    Object& layer = AddChild(childName);
    layer.bStretch = true;
    return layer;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    Reshaped();
    // Build makes child objects through this pointer, so it is set first. In an inactive object,
    // Build still runs now, but waking waits for RefreshActivity.
    added.object_ = this;
    added.Build();
    if (bActive_) Engine::Current().Wake(added);
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    Reshaped();
    adopted.RefreshActivity();
    return adopted;
}

// Needs a parent. The caller gets the ownership, so dropping the result destroys the object. The
// stored activity stays as it was, so a move between active parents wakes nothing again.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    Reshaped();
    return self;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(Object& parent) {
    // Checked before Detach, as a move under itself would cut the branch off in a ring.
    if (!parent_ || parent.IsWithin(*this))
        throw std::logic_error(name + " cannot move under " + parent.name);
    parent.Adopt(Detach());
}

void Object::SetSiblingIndex(std::size_t index) {
    Object* const parent = parent_;
    if (!parent) return;
    auto self = Detach();
    auto& siblings = parent->children_;
    // The index counts without the object itself: in A, B, C, moving A to 2 gives B, C, A, and so
    // does 9.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                    std::move(self));
    parent_ = parent;
}

void Object::SetActive(bool bActive) {
    bActiveSelf_ = bActive;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // Waking runs the game's code, which may rearrange the tree: first settle who is active.
    std::vector<Component*> woken;
    // Without a parent, only the stage can be active.
    SpreadActivity(parent_ ? parent_->bActive_ : bStage_, woken);
    for (Component* component : woken) {
        // An earlier Awake may have switched this one off again.
        if (component->IsActive()) Engine::Current().Wake(*component);
    }
}

void Object::SpreadActivity(bool bParentActive, std::vector<Component*>& woken) {
    const bool bActive = bParentActive && bActiveSelf_;
    // The branch below already agrees with an unchanged value, so it needs no visit.
    if (bActive == bActive_) return;
    bActive_ = bActive;
    Reshaped();
    // Children are gathered first, and so wake before their parents.
    for (const auto& child : children_) child->SpreadActivity(bActive, woken);
    if (!bActive) return;
    for (const auto& component : components_) {
        // One switched off between Awake and Start is gathered again, because RunStarts drops the
        // inactive; Wake does not repeat its Awake.
        if (!component->bStarted_ && !component->bPassive) woken.push_back(component.get());
    }
}

void Object::Destroy() {
    SetActive(false);
    Engine::Current().Doom(*this);
}

Object& Object::Place(Box box) {
    position = {box.x, box.y};
    size = {box.width, box.height};
    return *this;
}

Vec2 Object::Size() const {
    if (!bStretch) return size;
    return parent_ ? parent_->Size() : SCREEN_SIZE;
}

Rect Object::LocalRect() const {
    const Vec2 extent = Size();
    // The origin is the pivot: 200 by 100 with pivot (0.5, 0.5) gives a rectangle from (-100,
    // -50).
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Vec2 Object::OriginInParent() const {
    if (!parent_ || (!anchor && !bStretch)) return position;
    // Using its own pivot makes a stretched object cover its parent exactly when position is zero,
    // whatever the two pivots are.
    const Vec2 point = bStretch ? pivot : *anchor;
    return (point - parent_->pivot) * parent_->Size() + position;
}

Placement Object::GetPlacement() const {
    return (parent_ ? parent_->GetPlacement() : Placement{}).Child(OriginInParent(), scale, rotation);
}

std::string Object::Path() const {
    return parent_ && !parent_->bStage_ ? parent_->Path() + "/" + name : name;
}

std::vector<Object*> Object::FindWithTag(std::string_view wanted) {
    std::vector<Object*> found;
    ForEachActive([&](Object& object) {
        if (object.tag == wanted) found.push_back(&object);
    });
    return found;
}

// Counts the object itself and inactive ones too.
std::size_t Object::Count() const {
    std::size_t count = 1;
    for (const auto& child : children_) count += child->Count();
    return count;
}

}  // namespace ember
