/*
 * Stacks a badge, an experience gauge and a bonus line on one button, and switches the stack
 * between a hero and a vacant face.
 */
#include "heroes/roster/HeroTile.h"

#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

HeroTile::HeroTile(Object& tile, Action onTap) {
    tile.size = SIZE;
    Dress(tile, Surface::Row);
    Tappable(tile, std::move(onTap));
    badge = HeroBadge(tile, {0, 36}, 132).WithLevel();
    gauge = XpGauge(tile, {0, -49, 130, 28});
    const IconText bonus = Stat(tile, "apText", {2, -84, 122, 28}, "iconAP", STRONG.Sized(24), "apIcon");
    apIcon = bonus.icon;
    apText = bonus.text;
}

// Needs a tile made by the constructor above, since a default one still has null label and icon
// pointers.
void HeroTile::ShowHero(int heroID) {
    const HeroProgress progress = HeroProgress::Of(heroID);
    badge.ShowHero(heroID, progress.level);
    gauge.Show(progress);
    apIcon->SetActive(true);
    apText->text = HeroProgress::BonusText(progress.attackPower);
}

void HeroTile::ShowVacant() {
    badge.ShowVacant();
    gauge.Clear();
    apIcon->SetActive(false);
    apText->text.clear();
}

}  // namespace ember
