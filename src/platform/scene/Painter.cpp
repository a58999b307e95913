/*
 * Walks the active tree from the stage down and appends to the draw list, so the order of the list
 * is the drawing order. PaintObject derives an object's placement, clip and alpha from its
 * parent's and leaves them in state_, which Add and AddOnScreen read while components draw. A
 * second pass then lets the gathered components draw over the whole tree.
 */
#include "platform/scene/Painter.h"

#include "platform/Prefetch.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace ember {
namespace {

constexpr float PRESSED_SCALE = 0.94f;

}  // namespace

void Painter::Paint(Object& stage, DrawList& list, Overlays& overlays) {
    list.clear();
    Painter painter(list);
    painter.PaintObject(stage, {});
    // Overlays start from the stage's own space, the full screen and full alpha, not from what the
    // last painted object left behind.
    painter.state_ = {};
    // Nothing is deleted without leaving the tree first, so the gathered pointers hold until it reshapes.
    if (!overlays.gathered.Holds()) {
        overlays.drawers.clear();
        stage.ForEachActive([&](Object& object) {
            for (const auto& component : object.components_) {
                if (!component->bSkipsOverlay_) overlays.drawers.push_back(component.get());
            }
        });
        overlays.gathered.Mark();
    }
    for (Component* component : overlays.drawers) {
        component->DrawOverlay(painter);
        // Those that turn out to draw nothing there are left out from the next frame on.
        if (component->bSkipsOverlay_) overlays.gathered.Forget();
    }
}

void Painter::PaintObject(Object& object, const State& parent) {
    if (!object.IsActive() || object.alpha <= 0) return;
    Prefetch(object.children_.data(), CACHE_LINE);
    for (const auto& component : object.components_) Prefetch(component.get(), sizeof(Component));
    const Vec2 scale = object.bPressed ? object.scale * PRESSED_SCALE : object.scale;
    // Alpha multiplies down the tree, and the cap stops a child from outshining its parent: 2
    // under a parent at 0.5 still gives 0.5.
    const State own{parent.placement.Child(object.OriginInParent(), scale, object.rotation), parent.clip,
                    parent.alpha * std::min(object.alpha, 1.0f)};
    state_ = own;
    for (const auto& component : object.components_) component->Draw(*this);

    State inner = own;
    if (object.bClips) inner.clip = own.clip.Intersection(own.placement.ToScreen(object.LocalRect()));
    if (inner.clip.IsEmpty() || object.children_.empty()) return;
    // All the children are asked for at once, rather than waited for one by one.
    for (const auto& child : object.children_) Prefetch(child.get(), sizeof(Object));
    for (const auto& child : object.children_) PaintObject(*child, inner);

    // Painting the children overwrote state_, so it is put back before this object draws over
    // them.
    state_ = own;
    for (const auto& component : object.components_) component->DrawOver(*this);
}

bool Painter::IsInClip(const Rect& screen, float rotation) const {
    if (rotation == 0) return screen.Overlaps(state_.clip);
    // The diagonal is the furthest a turned rectangle can span: one of 30 by 40 is tested as a
    // square of 50 about its centre, whatever the angle.
    const float reach = std::hypot(screen.width, screen.height);
    const Vec2 centre = screen.Centre();
    return !screen.IsEmpty() &&
           state_.clip.Overlaps({centre.x - reach / 2, centre.y - reach / 2, reach, reach});
}

bool Painter::Shows(const Rect& local) const {
    return IsInClip(state_.placement.ToScreen(local), state_.placement.rotation);
}

void Painter::Add(DrawItem item, const Rect& local, const Rect* localClip) {
    const Rect outerClip = state_.clip;
    if (localClip) state_.clip = outerClip.Intersection(state_.placement.ToScreen(*localClip));
    item.rect = state_.placement.ToScreen(local);
    item.scale = state_.placement.scale;
    item.rotation = state_.placement.rotation;
    AddOnScreen(std::move(item));
    state_.clip = outerClip;
}

void Painter::AddOnScreen(DrawItem item) {
    item.color.a *= state_.alpha;
    item.clip = state_.clip;
    if (item.color.a > 0 && IsInClip(item.rect, item.rotation)) list_.push_back(std::move(item));
}

}  // namespace ember
