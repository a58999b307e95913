// A survivor's record, yields and prices. Perks and looks have files of their own.
#include "data/survivors/SurvivorData.h"

#include <algorithm>
#include <array>

#include "data/FieldImage.h"
#include "data/RecordFields.h"
#include "data/Rows.h"
#include "data/techs/TechData.h"

namespace ember {
namespace {

using Tech = TechData;

// Serialize does not escape this character, so a survivor id must not contain it, or the fields
// after it would be read out of place.
constexpr char SEPARATOR = '|';
/// The record's fields after the id.
constexpr std::array SAVED_NUMBERS{
    &SurvivorData::firstNameID,  &SurvivorData::lastNameID, &SurvivorData::classID, &SurvivorData::rarity,
    &SurvivorData::level,        &SurvivorData::faceID,     &SurvivorData::hairID,  &SurvivorData::statFood,
    &SurvivorData::statMaterial, &SurvivorData::statAP,     &SurvivorData::statSP};

struct ClassMultipliers {
    double food;
    double materials;
    double attackPower;
};

// clang-format off
constexpr double LEADER_FOOD_MULTIPLIER = 1,      LEADER_MATERIAL_MULTIPLIER = 0,      LEADER_AP_MULTIPLIER = 1;
constexpr double HARVESTER_FOOD_MULTIPLIER = 1,   HARVESTER_MATERIAL_MULTIPLIER = 0.1, HARVESTER_AP_MULTIPLIER = 0.35;
constexpr double BUILDER_FOOD_MULTIPLIER = 0.25,  BUILDER_MATERIAL_MULTIPLIER = 0.5,   BUILDER_AP_MULTIPLIER = 0.35;
constexpr double GUARDIAN_FOOD_MULTIPLIER = 0.25, GUARDIAN_MATERIAL_MULTIPLIER = 0.1,  GUARDIAN_AP_MULTIPLIER = 1;
constexpr double SCAVENGER_FOOD_MULTIPLIER = 0.5, SCAVENGER_MATERIAL_MULTIPLIER = 0.2, SCAVENGER_AP_MULTIPLIER = 0.5;

// A class id is the position of its row, so the rows must stay in the order of the ids. An id
// outside the table gets the leader's row, which yields no materials.
constexpr ClassMultipliers CLASS_MULTIPLIERS[] = {
    {LEADER_FOOD_MULTIPLIER,    LEADER_MATERIAL_MULTIPLIER,    LEADER_AP_MULTIPLIER},
    {HARVESTER_FOOD_MULTIPLIER, HARVESTER_MATERIAL_MULTIPLIER, HARVESTER_AP_MULTIPLIER},
    {BUILDER_FOOD_MULTIPLIER,   BUILDER_MATERIAL_MULTIPLIER,   BUILDER_AP_MULTIPLIER},
    {GUARDIAN_FOOD_MULTIPLIER,  GUARDIAN_MATERIAL_MULTIPLIER,  GUARDIAN_AP_MULTIPLIER},
    {SCAVENGER_FOOD_MULTIPLIER, SCAVENGER_MATERIAL_MULTIPLIER, SCAVENGER_AP_MULTIPLIER},
};

constexpr double COMMON_BASE_COST = 600,    COMMON_POWER_GROWTH = 1.042,   COMMON_FLAT_GROWTH = 60;
constexpr double UNCOMMON_BASE_COST = 1200, UNCOMMON_POWER_GROWTH = 1.045, UNCOMMON_FLAT_GROWTH = 75;
constexpr double RARE_BASE_COST = 1800,     RARE_POWER_GROWTH = 1.05,      RARE_FLAT_GROWTH = 90;
constexpr double HEROIC_BASE_COST = 2400,   HEROIC_POWER_GROWTH = 1.052,   HEROIC_FLAT_GROWTH = 100;
constexpr double LEADER_BASE_COST = 30,     LEADER_POWER_GROWTH = 1.048;

constexpr CostCurve COST_BY_RARITY[] = {
    {COMMON_BASE_COST,   COMMON_POWER_GROWTH,   COMMON_FLAT_GROWTH},
    {UNCOMMON_BASE_COST, UNCOMMON_POWER_GROWTH, UNCOMMON_FLAT_GROWTH},
    {RARE_BASE_COST,     RARE_POWER_GROWTH,     RARE_FLAT_GROWTH},
    {HEROIC_BASE_COST,   HEROIC_POWER_GROWTH,   HEROIC_FLAT_GROWTH},
};
// clang-format on

constexpr double ROOM_COST_MULTIPLIER = 10;
constexpr double ROOM_COST_MULTIPLIER_AT_3_CAMPS = 20;
constexpr double ROOM_COST_MULTIPLIER_AT_5_CAMPS = 35;
constexpr CampCostScale ROOM_COST_SCALE{ROOM_COST_MULTIPLIER, ROOM_COST_MULTIPLIER_AT_3_CAMPS,
                                        ROOM_COST_MULTIPLIER_AT_5_CAMPS};

constexpr double ROOM_YIELD_MULTIPLIER = 5;
// The share of the base stat that each level after the first adds. Growth is linear: level 11
// gives twice the base.
constexpr double STAT_GAIN_PER_LEVEL = 0.1;

constexpr int LEADER_FOOD_STAT = 1;
constexpr int LEADER_AP_STAT = 100;

// Rarities count from 0, hence the added 1. In the three rolls below the spread is smaller than
// perRarity, so a higher rarity always beats a lower one: food is 30 to 42 at rarity 0 and starts
// at 60 at rarity 1.
struct StatRoll {
    int perRarity;
    int spread;

    int Roll(int rarity) const { return MathLibrary::Randomize(0, spread) + perRarity * (rarity + 1); }
};
constexpr StatRoll FOOD_STAT{.perRarity = 30, .spread = 12};
constexpr StatRoll MATERIAL_STAT{.perRarity = 24, .spread = 12};
constexpr StatRoll POWER_STAT{.perRarity = 50, .spread = 25};

// Room 1 gives 5 and room 2 gives 10. Ids below 1, such as the 0 that GetRoomID returns when it
// finds no room, give 1, which leaves the yield unchanged.
double CampYield(int roomID) {
    return roomID < 1 ? 1 : ROOM_YIELD_MULTIPLIER * roomID;
}

/// Adds the techs' bonuses to a multiplier, one by one.
double WithTechs(double multiplier, std::initializer_list<int> techIDs) {
    // Bonuses add up and do not compound: 1 with bonuses of 0.1 and 0.2 becomes 1.3, not 1.32. A
    // tech named twice would count twice.
    for (const int techID : techIDs) multiplier += Tech::GetAdditiveBonus(techID);
    return multiplier;
}

// A survivor id begins with its room number and a colon, so 12:5 gives 12. Without a colon there
// is no room.
std::optional<int> RoomOf(std::string_view survivorID) {
    const auto colon = survivorID.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return ParseInt(survivorID.substr(0, colon));
}

}  // namespace

std::string SurvivorData::Serialize() const {
    std::string record = survivorID;
    // SAVED_NUMBERS sets the order, and Parse reads by the same positions, so moving or inserting
    // an entry there would make existing records load wrongly. Id 2:7 with names 60 and 38 starts
    // as 2:7|60|38.
    for (const auto field : SAVED_NUMBERS) record += SEPARATOR + std::to_string(this->*field);
    return record;
}

void SurvivorData::AddSavedFields(FieldImage& image) const {
    std::array<int, SAVED_NUMBERS.size()> numbers{};
    // The members are first gathered in one array because a span needs them side by side. Their
    // order matches that of Serialize.
    std::ranges::transform(SAVED_NUMBERS, numbers.begin(), [this](auto field) { return this->*field; });
    image << survivorID << std::span<const int>(numbers);
}

std::optional<SurvivorData> SurvivorData::Parse(std::string_view data) {
    RecordFields fields(data, SEPARATOR);
    SurvivorData survivor{fields.Text()};
    for (const auto field : SAVED_NUMBERS) survivor.*field = fields.Count();
    // One check after all the reads is enough, since nothing is returned before it. An id without
    // a room is refused too, so a survivor that loads has a room number.
    if (fields.IsBroken() || !RoomOf(survivor.survivorID)) return std::nullopt;
    return survivor;
}

int SurvivorData::GetRoomID() const {
    return RoomOf(survivorID).value_or(0);
}

int SurvivorData::GenerateFoodStat(int rarity, int classID) {
    return classID == CLASS_LEADER ? LEADER_FOOD_STAT : FOOD_STAT.Roll(rarity);
}

int SurvivorData::GenerateMaterialStat(int rarity, int classID) {
    return classID == CLASS_LEADER ? 0 : MATERIAL_STAT.Roll(rarity);
}

int SurvivorData::GenerateAPStat(int rarity, int classID) {
    return classID == CLASS_LEADER ? LEADER_AP_STAT : POWER_STAT.Roll(rarity);
}

int SurvivorData::GenerateSPStat(int rarity, int classID) {
    // The 0 for other classes makes GetSpyPower come out as 0 for them, with no check of the class
    // there.
    return classID == CLASS_SCAVENGER ? POWER_STAT.Roll(rarity) : 0;
}

double SurvivorData::GetFoodMultiplier() const {
    return RowOrFirst(CLASS_MULTIPLIERS, classID).food;
}

double SurvivorData::GetMaterialMultiplier() const {
    return RowOrFirst(CLASS_MULTIPLIERS, classID).materials;
}

double SurvivorData::GetAPMultiplier() const {
    return RowOrFirst(CLASS_MULTIPLIERS, classID).attackPower;
}

// A stat of 35 with multiplier 0.25 at level 11 gains 35, and 0.25 times 70 is 17.5, which is
// rounded up to 18. Levels below 1 count as level 1.
double SurvivorData::GetLevelValue(double baseValue, double statMultiplier, double level) {
    const double gained = baseValue * std::max(0.0, level - 1) * STAT_GAIN_PER_LEVEL;
    return std::max(0.0, std::ceil(statMultiplier * (baseValue + gained)));
}

// Taps leave out statFood and the class multiplier; the class matters only through its tech. Level
// 10 in room 2 without tech bonuses gives 10 times 1 times 10, which is 100.
double SurvivorData::GetFoodPerTap(int atLevel, int roomID) const {
    const double techs = WithTechs(
        1, {Tech::GetClassTechID(Tech::TECH_TYPE_FOOD_PLUS_BASIC, classID), Tech::TECH_TYPE_FOOD_PLUS_ALL,
            Tech::TECH_TYPE_TAP_PLUS_1, Tech::TECH_TYPE_TAP_PLUS_2, Tech::TECH_TYPE_TAP_PLUS_3});
    return std::max(0.0, atLevel * techs * CampYield(roomID));
}

double SurvivorData::GetFoodPerMinute(int atLevel, int roomID) const {
    double techs = WithTechs(
        1, {Tech::GetClassTechID(Tech::TECH_TYPE_FOOD_PLUS_BASIC, classID), Tech::TECH_TYPE_FOOD_PLUS_ALL});
    if (classID == CLASS_HARVESTER) {
        techs = WithTechs(techs, {Tech::TECH_TYPE_FOOD_PLUS_1, Tech::TECH_TYPE_FOOD_PLUS_2});
    }
    return GetLevelValue(statFood, GetFoodMultiplier(), atLevel) * techs * CampYield(roomID);
}

double SurvivorData::GetMaterialsPerMinute(int atLevel, int roomID) const {
    // Leaders make no materials, so their class's materials tech works for everyone instead.
    double techs = WithTechs(1, {Tech::GetClassTechID(Tech::TECH_TYPE_MATERIAL_PLUS_BASIC, classID),
                                 Tech::TECH_TYPE_MATERIAL_PLUS_BASIC, Tech::TECH_TYPE_MATERIAL_PLUS_ALL});
    if (classID == CLASS_SCAVENGER) techs = WithTechs(techs, {Tech::TECH_TYPE_SUB_MAT_PLUS});
    if (classID == CLASS_BUILDER) {
        techs = WithTechs(techs, {Tech::TECH_TYPE_MATERIAL_PLUS_1, Tech::TECH_TYPE_MATERIAL_PLUS_2});
    }
    // Rounding comes before the other factors. A harvester with statMaterial 24 at level 1 has
    // 2.4, which becomes 3 and then, in room 1 without tech bonuses, 15 and not 12. A leader stays
    // at 0 whatever the techs add, because its multiplier is 0.
    return GetLevelValue(statMaterial, GetMaterialMultiplier(), atLevel) * techs * CampYield(roomID);
}

// The room is ignored, so attack power does not grow with the camp as food and materials do.
double SurvivorData::GetAttackPower(int atLevel, int /*roomID*/) const {
    double techs = WithTechs(
        1, {Tech::GetClassTechID(Tech::TECH_TYPE_AP_PLUS_BASIC, classID), Tech::TECH_TYPE_AP_PLUS_ALL});
    if (classID == CLASS_GUARDIAN) {
        techs = WithTechs(techs,
                          {Tech::TECH_TYPE_AP_PLUS_1, Tech::TECH_TYPE_AP_PLUS_2, Tech::TECH_TYPE_AP_PLUS_3});
    }
    return GetLevelValue(statAP, GetAPMultiplier(), atLevel) * techs;
}

double SurvivorData::GetSpyPower(int atLevel, int /*roomID*/) const {
    return GetLevelValue(statSP, 1, atLevel) *
           WithTechs(1, {Tech::TECH_TYPE_SPY_PLUS_1, Tech::TECH_TYPE_SPY_PLUS_2, Tech::TECH_TYPE_SPY_PLUS_3});
}

double SurvivorData::GetBaseCost() const {
    // A leader costs 30 at the base whatever its rarity. For the others, a rarity outside the
    // table is priced as common.
    return IsLeader() ? LEADER_BASE_COST : RowOrFirst(COST_BY_RARITY, rarity).base;
}

double SurvivorData::GetPowerGrowth() const {
    return IsLeader() ? LEADER_POWER_GROWTH : RowOrFirst(COST_BY_RARITY, rarity).growthPow;
}

double SurvivorData::GetFlatGrowth() const {
    // Makes no exception for leaders, who take this part of the curve from their rarity.
    return RowOrFirst(COST_BY_RARITY, rarity).growthFlat;
}

double SurvivorData::GetCost(int fromLevel, int roomID, int purchaseMultiplier) const {
    // The class discount and the room factor apply to the whole sum, and the result is not rounded
    // here.
    return CostCurve{GetBaseCost(), GetPowerGrowth(), GetFlatGrowth()}.Sum(fromLevel, purchaseMultiplier) *
           Tech::GetMultiplicativeBonus(Tech::GetClassTechID(Tech::TECH_TYPE_DISCOUNT, classID)) *
           ROOM_COST_SCALE.Factor(roomID);
}

}  // namespace ember
