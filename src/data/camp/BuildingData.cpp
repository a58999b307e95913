/*
 * Works out what a building costs, how long it takes and what it yields at a given level. The
 * figures start from the row's own base and growth values; prices, times and some bonuses are then
 * adjusted by the camp's number and the player's techs and trophies. Those are looked up on each
 * call and not stored, so the same arguments can give another result later. The food, materials
 * and storage bonuses all build on GetBonusProduce, which knows no techs.
 */
#include "data/camp/BuildingData.h"

#include "data/camp/BuildingDB.h"
#include "data/techs/TechData.h"
#include "data/techs/TrophyDB.h"

namespace ember {
namespace {

constexpr double ROOM_COST_MULTIPLIER = 2;
constexpr double ROOM_COST_MULTIPLIER_AT_3_CAMPS = 10;
constexpr double ROOM_COST_MULTIPLIER_AT_5_CAMPS = 20;
constexpr CampCostScale ROOM_COST_SCALE{ROOM_COST_MULTIPLIER, ROOM_COST_MULTIPLIER_AT_3_CAMPS,
                                        ROOM_COST_MULTIPLIER_AT_5_CAMPS};

constexpr double MIN_BUILD_TIME = 15;
constexpr double SECONDS_RUSHED_PER_GEM = 300;

// Buildings without such a trophy save 0 seconds, so the caller can subtract the result for any
// id.
double SecondsSavedByBlueprints(int buildingID) {
    switch (buildingID) {
        case BuildingDB::BUILDING_ID_TRAINING_CENTER:
            return TrophyData::GetAdditiveBonus(TrophyDB::TROPHY_ID_HOSPITAL_TRAINING_CENTER);
        case BuildingDB::BUILDING_ID_HOSPITAL:
            return TrophyData::GetAdditiveBonus(TrophyDB::TROPHY_ID_HOSPITAL_BLUPRINTS);
        default: return 0;
    }
}

}  // namespace

double BuildingData::GetCost(int level, int roomID, int purchaseMultiplier) const {
    return CostCurve{baseCost, costGrowthPow, costGrowthFlat}.Sum(level, purchaseMultiplier) *
           TechData::GetMultiplicativeBonus(TechData::TECH_TYPE_BUILD_COST_DOWN) *
           ROOM_COST_SCALE.Factor(roomID);
}

// Level 1 takes the base time. The headquarters at level 3 takes 30 + 2 x 21 = 72 seconds before
// trophies, and a new Storage Yard in room 2 takes 30 + 2 x 900 = 1830.
double BuildingData::GetBuildTime(int buildingLevel, int roomID, bool bNewConstruction) const {
    const double time = baseBuildTimeInSecs + (buildingLevel - 1.0) * buildTimeGrowthFlat;
    // The upper cap comes before the trophies' saving, so an upgrade held at 28800 seconds still
    // gets shorter. The lower limit comes last, so no saving brings the time below 15 seconds. New
    // constructions get no saving.
    return std::max(MIN_BUILD_TIME,
                    bNewConstruction ? std::min(MAX_BUILD_TIME, time + ROOM_TIME_MULTIPLIER * roomID)
                                     : std::min(MAX_BUILD_TIME, time) - SecondsSavedByBlueprints(buildingID));
}

double BuildingData::GetRushCost(double remainingTimeInSeconds) {
    // Rounds up, so each begun span costs a whole gem: 1 and 300 seconds cost 1, 301 cost 2, and 0
    // costs nothing.
    return std::ceil(remainingTimeInSeconds / SECONDS_RUSHED_PER_GEM);
}

// Level 1 gives the base alone; a Training Center at level 3 gives 0.05 + 2 x 0.01 = 0.07.
double BuildingData::GetBonusProduce(int buildingLevel) const {
    return baseProduce + (buildingLevel - 1.0) * produceGrowthFlat;
}

// The tech is added to the fraction, not multiplied into it, and other buildings keep their plain
// bonus.
double BuildingData::GetBonusProduceFood(int level) const {
    const bool bFarms =
        buildingID == BuildingDB::BUILDING_ID_FARM || buildingID == BuildingDB::BUILDING_ID_RESTAURANT;
    return GetBonusProduce(level) + (bFarms ? TechData::GetAdditiveBonus(TechData::TECH_TYPE_FARM_PLUS) : 0);
}

double BuildingData::GetBonusProduceMaterials(int level) const {
    const bool bCrafts = buildingID == BuildingDB::BUILDING_ID_WORKSHOP ||
                         buildingID == BuildingDB::BUILDING_ID_RESEARCH_CENTER;
    return GetBonusProduce(level) +
           (bCrafts ? TechData::GetAdditiveBonus(TechData::TECH_TYPE_WORKSHOP_PLUS) : 0);
}

// Here the tech multiplies the whole amount. It goes by bonus type and not by id, so the Living
// Quarters gain from it as well as the Storage Yard and the Factory Warehouse.
double BuildingData::GetBonusProduceStorage(int level) const {
    const bool bStores = levelUpBonusType == LEVEL_UP_BONUS_TYPE_STORAGE;
    return GetBonusProduce(level) *
           (bStores ? TechData::GetMultiplicativeBonus(TechData::TECH_TYPE_STORAGE_PLUS) : 1);
}

// The power is a code and not a head count: 1 means 2 people, and 2 means 3.
int BuildingData::GetBonusPopulation() const {
    switch (buildingPower) {
        case POWER_PLUS_2_POPULATION: return 2;
        case POWER_PLUS_3_POPULATION: return 3;
        default: return 0;
    }
}

}  // namespace ember
