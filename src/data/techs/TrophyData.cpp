/*
 * Turns an invention's type and level into its text, prices, refunds and bonus. Upgrade prices and
 * refunds share one cost curve, so a change to the curve moves both together. The bonus joins the
 * player's level with the invention's entry in TrophyDB.
 */
#include "data/techs/TrophyData.h"

#include <array>

#include "data/Player.h"
#include "data/Rows.h"
#include "data/survivors/SurvivorData.h"
#include "data/techs/TrophyDB.h"

namespace ember {
namespace {

constexpr CostCurve UPGRADE_COST{.base = 5, .growthPow = 1.6F, .growthFlat = 5};

// Indexed by the TYPE_BOOST and TYPE_REDUCE constants, so the order must match them: 0 is leaders,
// 11 storage, 13 training centers.
constexpr std::array TEXTS_BY_TYPE{
    "Affects All Camp Leaders",        "Affects All Survivors",
    "Affects All Harvesters Only",     "Affects All Builders Only",
    "Affects All Guardians Only",      "Affects All Scavengers Only",
    "Ups Teal Tech Plans Gained",      "Ups Green Tech Plans Gained",
    "Ups Blue Tech Plans Gained",      "Ups Red Tech Plans Gained",
    "Ups Pink Tech Plans Gained",      "Increases Max Storage",
    "Reduce Time Upgrading Hospitals", "Reduce Time Upgrading Training Centers",
};

}  // namespace

bool TrophyData::AffectsClass(int classType) const {
    switch (type) {
        case TYPE_BOOST_ALL_SURVIVORS: return true;
        case TYPE_BOOST_ALL_LEADERS: return classType == SurvivorData::CLASS_LEADER;
        case TYPE_BOOST_ALL_HARVESTERS: return classType == SurvivorData::CLASS_HARVESTER;
        case TYPE_BOOST_ALL_BUILDERS: return classType == SurvivorData::CLASS_BUILDER;
        case TYPE_BOOST_ALL_GUARDIANS: return classType == SurvivorData::CLASS_GUARDIAN;
        case TYPE_BOOST_ALL_SCAVENGERS: return classType == SurvivorData::CLASS_SCAVENGER;
        default: return false;
    }
}

std::string TrophyData::GetTypeText() const {
    return HasRow(TEXTS_BY_TYPE, type) ? TEXTS_BY_TYPE[type] : "Unknown";
}

double TrophyData::GetCost(int level) {
    // The curve is read at the level being bought: going from level 3 to 4 costs At(4).
    return level <= 0 ? 0 : UPGRADE_COST.At(level + 1.0);
}

double TrophyData::GetRecycleRefund(int level) {
    // Below level 2 no upgrade has been paid for.
    return level < 2 ? 0 : UPGRADE_COST.Sum(2, level - 1);
}

double TrophyData::GetRecycleRefund(int level, int trophyCount) {
    // The last invention was priced before it was owned: with 5 owned, at the cost for 4.
    return GetRecycleRefund(level) + TrophyDB::GetNextTrophyCost(trophyCount - 1);
}

double TrophyData::GetAdditiveBonus(int trophyID) {
    const int level = Player::Current().GetTrophyLevel(trophyID);
    const TrophyData* trophy = level > 0 ? TrophyDB::GetInstance().GetTrophyData(trophyID) : nullptr;
    // An unowned invention or an unknown id gives 0, which makes the multiplicative bonus 1.
    return trophy ? trophy->GetPower(level) : 0;
}

}  // namespace ember
