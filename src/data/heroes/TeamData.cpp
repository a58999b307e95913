/*
 * Keeps a team's totals in step with its four hero ids. Recalculate reads each hero's data and the
 * player's experience, then caches powers, alignment counts and the attack multiplier. HasPower
 * and GetPowerValue answer from that cache, so they lag behind a changed id or new experience
 * until it runs again.
 */
#include "data/heroes/TeamData.h"

#include <algorithm>
#include <vector>

#include "data/Player.h"
#include "data/heroes/HeroDB.h"
#include "data/techs/TechData.h"
#include "platform/Strings.h"

namespace ember {

void TeamData::SetHeroID(int position, int heroID) {
    // Pointers let a position index four separate fields; a position out of range changes nothing.
    const std::array slots = {&heroID1, &heroID2, &heroID3, &heroID4};
    if (position >= 1 && position <= POSITIONS) *slots[position - 1] = heroID;
}

int TeamData::GetTeamPosition(int heroID) const {
    const auto ids = GetHeroIDs();
    const auto found = std::ranges::find(ids, heroID);
    // Asked for 0, this gives the first position holding 0, not "none".
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin()) + 1;
}

std::string TeamData::GetHeroIDString() const {
    std::vector<std::string> pairs;
    for (int heroID : GetHeroIDs()) {
        // Empty positions are written too, so the text keeps four pairs.
        pairs.push_back(heroID <= 0
                            ? "0:0"
                            : std::to_string(heroID) + ":" + std::to_string(HeroData::GetOwnedLevel(heroID)));
    }
    return Join(pairs, ":");
}

void TeamData::Recalculate() {
    // The loop only adds, so everything starts from zero.
    baseAPMultiplier = 0;
    totalNeutralHeroes = totalGoodHeroes = totalEvilHeroes = 0;
    members_.clear();
    for (int heroID : GetHeroIDs()) {
        if (heroID <= 0) continue;
        const HeroData& hero = HeroDB::GetInstance().GetHeroData(heroID);
        const double xp = Player::Current().GetHeroXp(heroID);
        members_.push_back({hero.powerID, hero.GetPowerValue(HeroData::GetHeroLevel(xp))});
        baseAPMultiplier += hero.GetAttackPower(xp);
        CheckAlignment(hero);
    }
    // The two bonuses are summed before multiplying: 0.1 and 0.2 give 1.3 times, not 1.32.
    baseAPMultiplier *= 1 + TechData::GetAdditiveBonus(TechData::TECH_TYPE_TEAM_AP_PLUS_1) +
                        TechData::GetAdditiveBonus(TechData::TECH_TYPE_TEAM_AP_PLUS_2);
}

void TeamData::CheckAlignment(const HeroData& heroData) {
    if (heroData.alignment == HeroData::ALIGNMENT_NEUTRAL) ++totalNeutralHeroes;
    if (heroData.alignment == HeroData::ALIGNMENT_GOOD) ++totalGoodHeroes;
    if (heroData.alignment == HeroData::ALIGNMENT_EVIL) ++totalEvilHeroes;
}

bool TeamData::HasPower(int powerID) const {
    return std::ranges::count(members_, powerID, &Member::powerID) > 0;
}

double TeamData::GetPowerValue(int powerID) const {
    double total = 0;
    for (const Member& member : members_) {
        if (member.powerID == powerID) total += member.powerValue;
    }
    return total;
}

}  // namespace ember
