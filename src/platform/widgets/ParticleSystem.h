#pragma once

#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Sprite.h"
#include "platform/scene/Component.h"

namespace ember {

/// Smoke, sparks and glitter, born anywhere in the object's rectangle, fading in and out.
/// The effect takes its size from its own object's scale alone, whatever its ancestors' (see
/// ParticleResizer).
class ParticleSystem : public Component {
public:
    struct Recipe {
        Sprite sprite;
        float perSecond = 0;  ///< with none, it only bursts
        float lifetime = 1;
        Vec2 velocity;
        Vec2 spread;  ///< each particle's velocity differs by up to this, either way
        Vec2 gravity;
        float startSize = 16;
        float endSize = 16;
        Color color;
        /// With none, the particles move in every frame. Slow smoke looks the same moved in fewer, larger
        /// steps, and costs less to draw.
        float stepsPerSecond = 0;
    };

    Recipe recipe;

    explicit ParticleSystem(Recipe particleRecipe);

    void Burst(int count);
    void Clear() { particles_.clear(); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };

    void Update(float deltaTime) override;
    void Draw(Painter& painter) override;
    Vec2 Scatter();

    std::vector<Particle> particles_;
    float owed_ = 0;
    /// Time not yet stepped.
    float unstepped_ = 0;
    std::uint32_t noise_;  // not the game's generator: decoration must not change its rolls
};

}  // namespace ember
