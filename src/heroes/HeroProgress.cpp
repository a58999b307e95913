/*
 * Converts a hero's experience into a level, an attack bonus and a gauge that shows the way to the
 * next level. Everything starts from the experience that Player holds.
 */
#include "heroes/HeroProgress.h"

#include "data/NumberTexts.h"
#include "data/Player.h"
#include "data/heroes/HeroDB.h"
#include "platform/Numbers.h"
#include "ui/theme/Theme.h"

namespace ember {

XpBand XpBand::Around(double xp) {
    const double level = HeroData::GetHeroLevel(xp);
    // Without a level the band runs from 0 to 1, so the first copy fills it.
    if (level <= 0) return {0, 1};
    return {HeroData::GetXPNeeded(level), HeroData::GetXPNeeded(level + 1)};
}

// In a band from 4 to 8, an experience of 5 fills a quarter. Values outside the band are clamped.
double XpBand::FillAt(double xp) const {
    return std::clamp((xp - start) / (end - start), 0.0, 1.0);
}

HeroProgress HeroProgress::Of(int heroID) {
    const double xp = Player::Current().GetHeroXp(heroID);
    // A hero that is not owned gets the attack power of one copy, to match level 1.
    return {.xp = xp,
            .level = std::max(1, HeroData::GetOwnedLevel(heroID)),
            .attackPower = HeroDB::GetInstance().GetHeroData(heroID).GetAttackPower(xp > 0 ? xp : 1)};
}

std::string HeroProgress::BonusText(double attackPower) {
    return "+" + formatLongCurrency(attackPower * 100) + "%";
}

XpGauge::XpGauge(Object& parent, Box box)
    : xpFillBar(theme::Bar(parent, "xpFillBar", box, theme::GREEN)),
      xpText(theme::Text(parent, "xpText", box,
                         theme::CAPTION.Sized(std::round(box.height * 0.7f)).Outlined())) {}

void XpGauge::Show(const HeroProgress& progress) {
    const XpBand band = XpBand::Around(progress.xp);
    xpFillBar->fillAmount = static_cast<float>(band.FillAt(progress.xp));
    // In a band from 4 to 8, an experience of 5 reads "1/4".
    xpText->text = progress.level >= HeroData::MAX_LEVEL
                       ? NumberText(progress.xp) + " Found"
                       : NumberText(progress.xp - band.start) + "/" + NumberText(band.end - band.start);
}

void XpGauge::Clear() {
    xpFillBar->fillAmount = 0;
    xpText->text.clear();
}

}  // namespace ember
