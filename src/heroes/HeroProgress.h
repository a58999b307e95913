#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace ember {

class Image;
class Label;

/// The experience from the start of a level to the start of the next. It goes on doubling past the last
/// level.
struct XpBand {
    double start;
    double end;

    static XpBand Around(double xp);
    double FillAt(double xp) const;
};

/// How far the player has brought a hero. One that is not owned reads as level 1.
struct HeroProgress {
    double xp;
    int level;
    double attackPower;  ///< 1.5 is +150 %

    static HeroProgress Of(int heroID);
    /// "+150%"
    static std::string BonusText(double attackPower);
};

/// The bar towards a hero's next level, with its numbers on it.
struct XpGauge {
    Image* xpFillBar = nullptr;
    Label* xpText = nullptr;

    XpGauge() = default;
    XpGauge(Object& parent, Box box);

    void Show(const HeroProgress& progress);
    void Clear();
};

}  // namespace ember
