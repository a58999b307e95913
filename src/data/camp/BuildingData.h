#pragma once

#include <string>

#include "data/CostCurve.h"
#include "platform/Geometry.h"

namespace ember {

/// One kind of building, with its curves of price, time and bonus.
struct BuildingData {
    static constexpr int LEVEL_UP_BONUS_TYPE_NONE = 0;
    static constexpr int LEVEL_UP_BONUS_TYPE_MAX_SURVIVOR_LEVEL = 1;
    static constexpr int LEVEL_UP_BONUS_TYPE_ALL_SURVIVOR_FOOD_PER_MINUTE = 2;
    static constexpr int LEVEL_UP_BONUS_TYPE_ALL_SURVIVOR_MATERIAL_PER_MINUTE = 3;
    static constexpr int LEVEL_UP_BONUS_TYPE_GUARDIAN_AP = 4;
    static constexpr int LEVEL_UP_BONUS_TYPE_STORAGE = 5;
    static constexpr int LEVEL_UP_BONUS_TYPE_AP = 6;
    static constexpr int LEVEL_UP_BONUS_TYPE_SP = 7;
    static constexpr int LEVEL_UP_BONUS_TYPE_HARVESTER_FOOD_PER_MINUTE = 8;
    static constexpr int LEVEL_UP_BONUS_TYPE_BUILDER_MATERIAL_PER_MINUTE = 9;
    static constexpr int LEVEL_UP_BONUS_TYPE_SCAVENGER_SP = 10;

    static constexpr int POWER_NONE = 0;
    static constexpr int POWER_PLUS_2_POPULATION = 1;
    static constexpr int POWER_PLUS_3_POPULATION = 2;

    static constexpr double MAX_BUILD_TIME = 28800;
    /// The seconds that each further camp adds to a new construction.
    static constexpr double ROOM_TIME_MULTIPLIER = 900;

    int buildingID = 0;
    std::string name;
    int levelUpBonusType = LEVEL_UP_BONUS_TYPE_NONE;
    int buildingPower = POWER_NONE;
    double baseCost = 0;
    double costGrowthPow = 0;
    double costGrowthFlat = 0;
    double baseProduce = 0;
    double produceGrowthFlat = 0;
    double baseBuildTimeInSecs = 0;
    double buildTimeGrowthFlat = 0;
    int softResetsReq = 0;  ///< The new colonies that the player must have founded to build it.
    Vec2 spriteOffset;      ///< Where its picture sits on its tile.
    Vec2 spriteSize;
    std::string description;

    /// The materials for `purchaseMultiplier` upgrades in a row. A new construction is priced as level 1.
    double GetCost(int level, int roomID, int purchaseMultiplier) const;
    /// In seconds.
    double GetBuildTime(int buildingLevel, int roomID, bool bNewConstruction) const;
    static double GetRushCost(double remainingTimeInSeconds);
    static constexpr auto GetCostValue = CostAtLevel;
    static constexpr auto GetLevelValue = WholeValueAtLevel;

    /// The bonus of a level before techs: a fraction, a number of survivor levels or an amount of storage.
    double GetBonusProduce(int buildingLevel) const;
    double GetBonusProduceFood(int level) const;
    double GetBonusProduceMaterials(int level) const;
    double GetBonusProduceStorage(int level) const;
    double GetBonusProduceAttackPower(int level) const { return GetBonusProduce(level); }
    double GetBonusProduceSpyPower(int level) const { return GetBonusProduce(level); }
    /// The same at every level.
    int GetBonusPopulation() const;
};

}  // namespace ember
