/*
 * Copies a parent's scale to registered children, once when each child starts and again whenever
 * the parent's Resize is called.
 */
#include "ui/effects/ParticleResizer.h"

#include "platform/scene/Object.h"

namespace ember {

void ParticleResizerParent::AddChild(ParticleResizer& child) {
    children.emplace_back(&child);
    child.Resize();
}

void ParticleResizerParent::Resize() {
    // Drops null handles first, since the loop dereferences every one.
    std::erase(children, nullptr);
    for (const auto& child : children) child->Resize();
}

void ParticleResizer::Start() {
    if (parentResizer) parentResizer->AddChild(*this);
}

void ParticleResizer::Resize() {
    if (!parentResizer) return;
    const Vec2 own = GetObject().scale;
    // Keeps the child's own flips: parent scale 0.5 and own x -2 give -0.5.
    const Vec2 mirror{own.x < 0 ? -1.0f : 1.0f, own.y < 0 ? -1.0f : 1.0f};
    SetScale(parentResizer->GetObject().scale * mirror);
}

void ParticleResizer::SetScale(Vec2 newScale) {
    GetObject().scale = newScale;
}

}  // namespace ember
