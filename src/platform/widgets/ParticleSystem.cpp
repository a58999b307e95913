/*
 * Keeps a list of particles in the object's local space, ages and moves them in Update and draws
 * each as a fading picture. Births come from Burst, called from outside or by Update at the
 * recipe's rate. Draw divides by the lifetime and by the larger size, so both must be above zero.
 */
#include "platform/widgets/ParticleSystem.h"

#include <utility>

#include "platform/PerRun.h"
#include "platform/scene/Object.h"
#include "platform/scene/Painter.h"

namespace ember {
namespace {

constexpr float FADE_IN_SHARE = 0.15f;
/// A frame's time is never exact: a step is taken once this much of it is due.
constexpr float STEP_DUE = 0.9f;

PerRun<std::uint32_t> systemsMade;

}  // namespace

ParticleSystem::ParticleSystem(Recipe particleRecipe)
    : recipe(std::move(particleRecipe)), noise_(++*systemsMade * 2654435761u) {}

Vec2 ParticleSystem::Scatter() {
    const auto next = [this] {
        noise_ = noise_ * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and give a number from -1 up to, but not
        // including, 1.
        return static_cast<float>(noise_ >> 8) / (1 << 23) - 1;
    };
    return {next(), next()};
}

void ParticleSystem::Burst(int count) {
    const Rect area = GetObject().LocalRect();
    for (int i = 0; i < count; ++i) {
        particles_.push_back({area.Centre() + Scatter() * Vec2{area.width / 2, area.height / 2},
                              recipe.velocity + Scatter() * recipe.spread});
    }
}

void ParticleSystem::Update(float frameTime) {
    unstepped_ += frameTime;
    if (recipe.stepsPerSecond > 0 && unstepped_ * recipe.stepsPerSecond < STEP_DUE) return;
    // The step takes all the time gathered, so none is lost: at 10 steps a second, one is due
    // after 0.09 seconds.
    const float deltaTime = std::exchange(unstepped_, 0.f);
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        particle.velocity = particle.velocity + recipe.gravity * deltaTime;
        particle.position = particle.position + particle.velocity * deltaTime;
    }
    // Removed before the births and before drawing, so a drawn particle's share of life stays
    // below 1 and its opacity above or at zero.
    std::erase_if(particles_, [&](const Particle& particle) { return particle.age >= recipe.lifetime; });
    // Fractions carry over: 1.5 owed makes one particle and leaves 0.5. After a long pause, births
    // are capped at one lifetime's worth.
    for (owed_ += recipe.perSecond * std::min(deltaTime, recipe.lifetime); owed_ >= 1; owed_ -= 1) Burst(1);
}

void ParticleSystem::Draw(Painter& painter) {
    const Placement placement{painter.GetPlacement().origin, GetObject().scale};
    for (const Particle& particle : particles_) {
        const float life = particle.age / recipe.lifetime;
        const float size = std::lerp(recipe.startSize, recipe.endSize, life);
        // Two ramps that meet at full opacity at 0.15 of the life; the lower one counts. It is
        // half at 0.075 and again at 0.575.
        const float opacity = std::min(life / FADE_IN_SHARE, (1 - life) / (1 - FADE_IN_SHARE));
        const Rect area{particle.position.x - size / 2, particle.position.y - size / 2, size, size};
        painter.AddOnScreen({.kind = DrawItem::Kind::Picture,
                             .rect = placement.ToScreen(area),
                             .scale = placement.scale * (size / std::max(recipe.startSize, recipe.endSize)),
                             .color = recipe.color.WithAlpha(recipe.color.a * opacity),
                             .sprite = recipe.sprite});
    }
}

}  // namespace ember
