// What a camp's buildings and survivors add up to.
#include "data/Player.h"
#include "data/camp/BuildingDB.h"
#include "data/camp/RoomData.h"
#include "data/survivors/SurvivorData.h"
#include "data/techs/TechData.h"

namespace ember {
namespace {

/// What a camp has until its first survivor arrives: as much as a new leader brings.
constexpr double BASE_FOOD_PER_TAP = 1;
// Both base figures are used until a survivor list is found. Recalculate then sets them to 0, so
// they are replaced by the survivors' sum and not added to it.
constexpr double BASE_ATTACK_POWER = 100;

/// A class's own bonus is added to everyone's, not multiplied by it.
double CampMultiplier(const SurvivorData& survivor, int favouredClass, double forThatClass, double forAll) {
    // Both bonuses are multipliers that start at 1, so adding them counts that 1 twice and one has
    // to come off. With 1.2 for the class and 1.1 for everyone, a survivor of the favoured class
    // gets 1.2 + 1.1 - 1 = 1.3, where multiplying would give 1.32. A survivor of another class
    // gets 1.1. With no buildings at all the result is 1 + 1 - 1 = 1, which leaves the yield as it
    // was.
    return survivor.classID == favouredClass ? forThatClass + forAll - 1 : forAll;
}

}  // namespace

// Puts back every figure that ApplyBuildingPowers and AddSurvivorYields add to. Those two only
// ever add, so a second Recalculate without this would count the same buildings again: a storage
// bonus of 500 would turn into 1000. A new total that is built up by adding needs its starting
// value here too.
void RoomData::ResetTotals() {
    totalFoodPerTap = BASE_FOOD_PER_TAP;
    totalAP = BASE_ATTACK_POWER;
    totalFoodPerMinute = totalMaterialPerMinute = totalSP = totalStorage = bonusPopulation = 0;
    // The level cap starts from what the techs give, and the buildings add their levels on top of
    // it.
    maxSurvivorLevelBonus = TechData::GetAdditiveBonus(TechData::TECH_TYPE_LEVEL_CAP_PLUS);
    // Despite their names, the Percent fields hold multipliers: 1 means no bonus, and 1.25 means a
    // quarter more. They have to start at 1, because the GetModified methods multiply by them and
    // a 0 would wipe out the yields.
    allSurvivorFoodBonusPercent = harvesterFoodBonusPercent = 1;
    allSurvivorMaterialBonusPercent = builderMaterialBonusPercent = 1;
    apBonusPercent = guardianAPBonusPercent = 1;
    spBonusPercent = scavengerSPBonusPercent = 1;
    // ApplyBuildingPowers can only raise this flag, so it has to be lowered here for a camp whose
    // last ruin is gone.
    bHasUnfinishedBuilding = false;
}

// Works the totals out afresh from the tiles and the survivor list, and does not adjust the old
// ones. Buildings come before survivors, so the multipliers are complete before the player is
// asked for any survivor's yield. A yield worked out through the GetModified methods in the middle
// of the tile loop would miss the buildings still to come.
void RoomData::Recalculate() {
    ResetTotals();
    for (const auto& [cell, tile] : tiles) {
        // A building on a tile that is merely visible or still unknown gives the camp nothing.
        if (tile.IsClaimed()) ApplyBuildingPowers(tile);
    }

    const Player& player = Player::Current();
    const auto* survivorIDs = player.GetRoomSurvivors(roomID);
    // Without a survivor list there is nobody to add up, and the base food per tap and attack
    // power from ResetTotals stay in place.
    if (!survivorIDs) return;
    // The base values stand in for a first leader, so they must go before real survivors are
    // added. If they stayed, a leader who brings 1 food per tap would show up as 2. The per minute
    // totals and the spy power already start at 0.
    totalFoodPerTap = totalAP = 0;
    for (const std::string& survivorID : *survivorIDs) {
        // An ID for which the player has no survivor data is passed over, and the others still
        // count.
        if (const SurvivorData* survivor = player.GetSurvivorData(survivorID)) AddSurvivorYields(*survivor);
    }
    // Rounding up happens once, on the finished sums. Three survivors with 0.4 food per minute
    // each make 1.2, which becomes 2; rounding each of them first would give 3. Storage is not in
    // this list and keeps its exact value.
    for (double* total :
         {&totalFoodPerTap, &totalFoodPerMinute, &totalMaterialPerMinute, &totalAP, &totalSP}) {
        *total = std::ceil(*total);
    }
    // This has to wait until the tile loop is done, since bonusPopulation is gathered there
    // building by building.
    maxPopulation = populationLevel + bonusPopulation;
    // By now the bonus holds the techs' levels plus those of the buildings. There is no further
    // base value, so the sum is itself the cap.
    maxSurvivorLevel = maxSurvivorLevelBonus;
}

// Adds one survivor's yields, unrounded, to the running totals. Recalculate has cleared the totals
// beforehand and rounds them afterwards, so calling this on its own would add the survivor a
// second time.
void RoomData::AddSurvivorYields(const SurvivorData& survivor) {
    const Player& player = Player::Current();
    // A leader counts towards food per tap and anyone else towards the per minute yields, so a
    // leader adds no materials. Attack and spy power below are added for both.
    if (survivor.IsLeader()) {
        totalFoodPerTap += player.GetLeaderFoodPerTap(survivor.survivorID);
    } else {
        totalFoodPerMinute += player.GetSurvivorFoodPerMinute(survivor.survivorID);
        totalMaterialPerMinute += player.GetSurvivorMaterialPerMinute(survivor.survivorID);
    }
    totalAP += player.GetSurvivorAttackPower(survivor.survivorID);
    totalSP += player.GetSurvivorSpyPower(survivor.survivorID);
}

// Adds what one building gives to the camp's bonuses. The level up bonus depends on the building's
// type and level, while the population bonus is taken from every known building whatever its type.
// The caller checks that the tile is claimed.
void RoomData::ApplyBuildingPowers(const Tile& tile) {
    const BuildingData* kind = BuildingDB::GetInstance().GetBuildingData(tile.GetBuildingID());
    // A tile whose building ID has no entry in the database, such as an unknown one, adds nothing
    // and does not count as unfinished.
    if (!kind) return;
    // One ruin is enough to set the flag for the whole camp. There is no return here, so a ruin
    // still goes through the bonuses below like any other building.
    if (BuildingDB::IsRuin(kind->buildingID)) bHasUnfinishedBuilding = true;

    const int level = tile.GetBuildingLevel();
    // A kind of building has a single level up bonus type, so at most one of these cases applies
    // to a tile. Each case must add to a field that ResetTotals puts back.
    switch (kind->levelUpBonusType) {
        case BuildingData::LEVEL_UP_BONUS_TYPE_MAX_SURVIVOR_LEVEL:
            maxSurvivorLevelBonus += kind->GetBonusProduce(level);
            break;
        case BuildingData::LEVEL_UP_BONUS_TYPE_ALL_SURVIVOR_FOOD_PER_MINUTE:
            // Bonuses of several buildings are added to each other and do not compound: two
            // buildings with 0.1 each bring the multiplier from 1 to 1.2, not to 1.21. The other
            // multipliers below grow in the same way.
            allSurvivorFoodBonusPercent += kind->GetBonusProduceFood(level);
            break;
        case BuildingData::LEVEL_UP_BONUS_TYPE_ALL_SURVIVOR_MATERIAL_PER_MINUTE:
            allSurvivorMaterialBonusPercent += kind->GetBonusProduceMaterials(level);
            break;
        case BuildingData::LEVEL_UP_BONUS_TYPE_GUARDIAN_AP:
            guardianAPBonusPercent += kind->GetBonusProduceAttackPower(level);
            break;
        case BuildingData::LEVEL_UP_BONUS_TYPE_STORAGE:
            // Storage is a plain amount that starts at 0, unlike the multipliers around it, so the
            // building's figure goes in as it is.
            totalStorage += kind->GetBonusProduceStorage(level);
            break;
        case BuildingData::LEVEL_UP_BONUS_TYPE_AP:
            apBonusPercent += kind->GetBonusProduceAttackPower(level);
            break;
        case BuildingData::LEVEL_UP_BONUS_TYPE_SP:
            spBonusPercent += kind->GetBonusProduceSpyPower(level);
            break;
        case BuildingData::LEVEL_UP_BONUS_TYPE_HARVESTER_FOOD_PER_MINUTE:
            harvesterFoodBonusPercent += kind->GetBonusProduceFood(level);
            break;
        case BuildingData::LEVEL_UP_BONUS_TYPE_BUILDER_MATERIAL_PER_MINUTE:
            builderMaterialBonusPercent += kind->GetBonusProduceMaterials(level);
            break;
        case BuildingData::LEVEL_UP_BONUS_TYPE_SCAVENGER_SP:
            scavengerSPBonusPercent += kind->GetBonusProduceSpyPower(level);
            break;
        // Any other bonus type changes none of these fields, but the building still reaches the
        // population bonus below.
        default: break;
    }
    // This stands after the switch so that it applies to each bonus type. It does not take the
    // level, so upgrading the building leaves it the same.
    bonusPopulation += kind->GetBonusPopulation();
}

// Food per tap takes only the bonus for everyone. The harvester bonus is for food per minute, so a
// harvester gets nothing extra here. With a yield of 4 and a multiplier of 1.5 the result is 6,
// and it is not rounded.
double RoomData::GetModifiedFoodPerTap(const SurvivorData& data, int survivorLevel) const {
    return data.GetFoodPerTap(survivorLevel, roomID) * allSurvivorFoodBonusPercent;
}

// The survivor's own yield at the given level, times the camp's multiplier. For a yield of 10, a
// harvester bonus of 1.5 and a general bonus of 1.25, a harvester makes 10 x 1.75 = 17.5 and
// anyone else 12.5. The level is a parameter, so a caller can ask about a level the survivor has
// not reached. The multipliers are those of the last Recalculate.
double RoomData::GetModifiedFoodPerMinute(const SurvivorData& data, int survivorLevel) const {
    return data.GetFoodPerMinute(survivorLevel, roomID) * CampMultiplier(data, SurvivorData::CLASS_HARVESTER,
                                                                         harvesterFoodBonusPercent,
                                                                         allSurvivorFoodBonusPercent);
}

// Works like the food per minute, with builders as the favoured class. The result keeps its
// fraction; Recalculate rounds the camp's total and not the single survivor.
double RoomData::GetModifiedMaterialsPerMinute(const SurvivorData& data, int survivorLevel) const {
    return data.GetMaterialsPerMinute(survivorLevel, roomID) *
           CampMultiplier(data, SurvivorData::CLASS_BUILDER, builderMaterialBonusPercent,
                          allSurvivorMaterialBonusPercent);
}

double RoomData::GetModifiedAttackPower(const SurvivorData& data, int survivorLevel) const {
    return data.GetAttackPower(survivorLevel, roomID) *
           CampMultiplier(data, SurvivorData::CLASS_GUARDIAN, guardianAPBonusPercent, apBonusPercent);
}

// Scavengers are the favoured class here. For the others the scavenger bonus has no effect,
// however many such buildings the camp has.
double RoomData::GetModifiedSpyPower(const SurvivorData& data, int survivorLevel) const {
    return data.GetSpyPower(survivorLevel, roomID) *
           CampMultiplier(data, SurvivorData::CLASS_SCAVENGER, scavengerSPBonusPercent, spBonusPercent);
}

}  // namespace ember
