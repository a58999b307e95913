#pragma once

#include "heroes/HeroBadge.h"
#include "heroes/HeroProgress.h"
#include "platform/widgets/Button.h"

namespace ember {

/// The face of a hero in the roster or the team: badge, experience and attack bonus.
struct HeroTile {
    static constexpr Vec2 SIZE{148, 220};

    HeroBadge badge;
    XpGauge gauge;
    Image* apIcon = nullptr;
    Label* apText = nullptr;

    HeroTile() = default;
    /// Sizes and dresses `tile`, and makes it a button.
    HeroTile(Object& tile, Action onTap);

    void ShowHero(int heroID);
    void ShowVacant();
};

}  // namespace ember
