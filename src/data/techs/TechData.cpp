/*
 * Works out a tech's price and bonus from its own figures, and the player's bonus by joining the
 * player's level with the tech's entry in TechDB.
 */
#include "data/techs/TechData.h"

#include "data/Player.h"
#include "data/techs/TechDB.h"
#include "platform/Numbers.h"

namespace ember {

double TechData::GetCost(int level) const {
    return GetCostValue(baseCost, costGrowthPow, costGrowthFlat, level + 1.0);
}

double TechData::GetPower(int level) const {
    if (maxLevel > 0) level = std::min(level, maxLevel);
    return baseBonus * std::max(1, level);
}

double TechData::GetAdditiveBonus(int techID) {
    const int level = Player::Current().GetTechLevel(techID);
    // Level 0 has to be stopped here, because GetPower would count it as level 1.
    const TechData* tech = level > 0 ? TechDB::GetInstance().GetTechData(techID) : nullptr;
    return tech ? tech->GetPower(level) : 0;
}

int TechData::GetClassTechID(int techID, int classType) {
    constexpr double IDS_PER_CLASS = 1000;
    return ToInt(techID + classType * IDS_PER_CLASS);
}

}  // namespace ember
