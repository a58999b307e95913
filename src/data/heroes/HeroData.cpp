/*
 * Derives a hero's level from experience, and from that level its share of attack power and the
 * value of its power; no level is stored.
 */
#include "data/heroes/HeroData.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "data/Player.h"
#include "platform/Lookup.h"
#include "platform/Numbers.h"

namespace ember {

double HeroData::GetHeroLevel(double heroXp) {
    // The negated test also sends NaN to 0. Past it, 1 gives level 1, 5 gives level 3, and 2048 or
    // more gives level 12.
    if (!(heroXp >= 1)) return 0;
    // The exponent is exact at powers of two, where a logarithm might fall just short.
    return std::min(std::logb(heroXp) + 1, double{MAX_LEVEL});
}

double HeroData::GetXPNeeded(double level) {
    // Without the floor, level 0 would ask for half a point.
    return level <= 1 ? 1 : std::pow(2.0, level - 1);
}

int HeroData::GetOwnedLevel(int heroID) {
    return ToInt(GetHeroLevel(Player::Current().GetHeroXp(heroID)));
}

const HeroData::Synergy* HeroData::GetSynergy(int powerID) {
    static const std::map<int, Synergy> SYNERGIES = {
        {POWER_AP_SYNERGY_HERO_16, {.partnerID = 16, .percentPerLevel = 2}},
        {POWER_AP_SYNERGY_HERO_51, {.partnerID = 51, .percentPerLevel = 2}},
        {POWER_AP_SYNERGY_HERO_17, {.partnerID = 17, .percentPerLevel = 3}},
        {POWER_SP_SYNERGY_HERO_13, {.partnerID = 13, .percentPerLevel = 5}},
        {POWER_AP_SYNERGY_HERO_52, {.partnerID = 52, .percentPerLevel = 3}},
    };
    return FindIn(SYNERGIES, powerID);
}

double HeroData::GetAttackPower(double heroXp) const {
    return GetHeroLevel(heroXp) * baseAPMultiplier;
}

double HeroData::GetPowerValue(double heroLevel) const {
    // Level 1 gives basePower itself; 0.2 with 0.05 per level makes 0.4 at level 5.
    return basePower + (heroLevel - 1) * powerPerLevel;
}

}  // namespace ember
