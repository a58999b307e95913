#pragma once

#include <string>

#include "data/CostCurve.h"

namespace ember {

/// One invention: a lasting boost, bought and upgraded with Chemical X.
struct TrophyData {
    // Whom or what it boosts.
    static constexpr int TYPE_BOOST_ALL_LEADERS = 0;
    static constexpr int TYPE_BOOST_ALL_SURVIVORS = 1;
    static constexpr int TYPE_BOOST_ALL_HARVESTERS = 2;
    static constexpr int TYPE_BOOST_ALL_BUILDERS = 3;
    static constexpr int TYPE_BOOST_ALL_GUARDIANS = 4;
    static constexpr int TYPE_BOOST_ALL_SCAVENGERS = 5;
    static constexpr int TYPE_BOOST_TEAL_TECH_PLANS = 6;
    static constexpr int TYPE_BOOST_GREEN_TECH_PLANS = 7;
    static constexpr int TYPE_BOOST_BLUE_TECH_PLANS = 8;
    static constexpr int TYPE_BOOST_RED_TECH_PLANS = 9;
    static constexpr int TYPE_BOOST_PINK_TECH_PLANS = 10;
    static constexpr int TYPE_BOOST_STORAGE = 11;
    static constexpr int TYPE_REDUCE_BUILD_TIME_HOSPITAL = 12;
    static constexpr int TYPE_REDUCE_BUILD_TIME_TRAINING_CENTER = 13;

    // Which value it raises.
    static constexpr int SUBTYPE_TAP = 0;
    static constexpr int SUBTYPE_FOOD = 1;
    static constexpr int SUBTYPE_MATERIALS = 2;
    static constexpr int SUBTYPE_ATTACK_POWER = 3;
    static constexpr int SUBTYPE_SPY_POWER = 4;
    static constexpr int SUBTYPE_TEAL_TECH_PLANS = 5;
    static constexpr int SUBTYPE_GREEN_TECH_PLANS = 6;
    static constexpr int SUBTYPE_BLUE_TECH_PLANS = 7;
    static constexpr int SUBTYPE_RED_TECH_PLANS = 8;
    static constexpr int SUBTYPE_PINK_TECH_PLANS = 9;
    static constexpr int SUBTYPE_STORAGE = 10;
    static constexpr int SUBTYPE_BUILDING_TIME_REDUCE = 11;

    /// In gems.
    static constexpr int RECYCLE_COST = 25;

    std::string name;
    int type = 0;
    int subType = 0;
    double basePower = 0;
    double powerGrowthFlat = 0;
    std::string description;

    /// A fraction (0.25 is +25 %), or seconds for the blueprints.
    double GetPower(int level) const { return GetLevelValue(basePower, powerGrowthFlat, level); }
    bool AffectsClass(int classType) const;
    std::string GetTypeText() const;
    static constexpr auto GetLevelValue = ValueAtLevel;
    static constexpr auto GetCostValue = CostAtLevel;

    /// The price of the upgrade from a level to the next.
    static double GetCost(int level);
    /// What the upgrades to a level have cost.
    static double GetRecycleRefund(int level);
    /// That, and the price of the last of the `trophyCount` inventions owned.
    static double GetRecycleRefund(int level, int trophyCount);

    /// The power at the player's level; 0 while the invention is not owned.
    static double GetAdditiveBonus(int trophyID);
    static double GetMultiplicativeBonus(int trophyID) { return 1 + GetAdditiveBonus(trophyID); }
};

}  // namespace ember
