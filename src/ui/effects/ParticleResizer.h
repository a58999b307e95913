#pragma once

#include <vector>

#include "platform/Geometry.h"
#include "platform/scene/Component.h"

namespace ember {

class ParticleResizer;

/// Put on an object that zooms. Particle effects ignore their ancestors' scale; this hands it to them.
class ParticleResizerParent : public Component {
public:
    void AddChild(ParticleResizer& child);
    void Resize();

private:
    std::vector<Handle<ParticleResizer>> children;
};

/// Put beside a particle effect that should follow a zoom.
class ParticleResizer : public Component {
public:
    explicit ParticleResizer(ParticleResizerParent* parent = nullptr) : parentResizer(parent) {}

    void Resize();
    void SetScale(Vec2 newScale);

private:
    void Start() override;

    Handle<ParticleResizerParent> parentResizer;
};

}  // namespace ember
