/*
 * Works out what one survivor yields in a given camp for a given stat. Of picks the stat's rule
 * from a table, takes the base from the camp, and adds the bonuses that SumBonuses gathers from
 * loot and inventions. Those sums are the same for a whole class, so they are kept per class and
 * stat, while level and perks are read from the survivor at each call.
 */
#include "core/controller/SurvivorYields.h"

#include "core/PlayerState.h"
#include "data/items/LootDB.h"
#include "data/techs/TrophyDB.h"

namespace ember {
namespace {

// Ties a stat to the RoomData method that gives its base and to the loot powers and invention
// subtype that raise it.
struct StatRule {
    double (RoomData::*base)(const SurvivorData&, int level) const;
    int percentLoot;
    int flatLoot;
    int invention;
    // When false, the survivor's perks do not touch this stat.
    bool bPerks;
};

// clang-format off
/// In the order of SurvivorYields::Stat.
constexpr StatRule RULES[] = {
    // base                                    percentLoot                           flatLoot                           invention                         bPerks
    {&RoomData::GetModifiedFoodPerTap,         LootData::POWER_FOOD_PERCENT,         LootData::POWER_FOOD_FLAT,         TrophyData::SUBTYPE_TAP,          true},
    {&RoomData::GetModifiedFoodPerMinute,      LootData::POWER_FOOD_PERCENT,         LootData::POWER_FOOD_FLAT,         TrophyData::SUBTYPE_FOOD,         true},
    {&RoomData::GetModifiedMaterialsPerMinute, LootData::POWER_MATERIALS_PERCENT,    LootData::POWER_MATERIALS_FLAT,    TrophyData::SUBTYPE_MATERIALS,    true},
    {&RoomData::GetModifiedAttackPower,        LootData::POWER_ATTACK_POWER_PERCENT, LootData::POWER_ATTACK_POWER_FLAT, TrophyData::SUBTYPE_ATTACK_POWER, false},
    {&RoomData::GetModifiedSpyPower,           LootData::POWER_SPY_POWER_PERCENT,    LootData::POWER_SPY_POWER_FLAT,    TrophyData::SUBTYPE_SPY_POWER,    false},
};
// clang-format on

const StatRule& RuleOf(SurvivorYields::Stat stat) {
    // The enum value is the row number, so a new Stat needs a row at the same position.
    return RULES[static_cast<int>(stat)];
}

}  // namespace

double SurvivorYields::Of(const SurvivorData& survivor, const RoomData& room, Stat stat) const {
    // Inserts an empty entry only if the pair is new; bNew then says that the sums still have to
    // be filled in.
    const auto [entry, bNew] = bonuses_.try_emplace({survivor.classID, stat});
    if (bNew) entry->second = SumBonuses(survivor.classID, stat);
    const ClassBonus& bonus = entry->second;

    const StatRule& rule = RuleOf(stat);
    const double base = (room.*rule.base)(survivor, survivor.level);
    const double factor = rule.bPerks ? survivor.GetPerkBonus() : 1;
    // Shares add up instead of multiplying, and flat loot is not scaled. A base of 10 with perks
    // 1.5, loot 0.2, inventions 0.3 and flat 4 gives 4 + 10 * 2 = 24.
    return bonus.flatLoot + base * (factor + bonus.percentLoot + bonus.inventions);
}

SurvivorYields::ClassBonus SurvivorYields::SumBonuses(int classID, Stat stat) const {
    const StatRule& rule = RuleOf(stat);
    ClassBonus bonus;
    for (const int lootID : LootDB::GetInstance().GetLootIDsOf(classID)) {
        const double quantity = state_.lootQuantities.Get(lootID);
        const LootData* loot = LootDB::GetInstance().GetLootData(lootID);
        // Less than one whole piece gives no bonus, and an id that LootDB does not know is passed
        // over.
        if (quantity < 1 || !loot) continue;
        if (loot->lootPower == rule.percentLoot) bonus.percentLoot += loot->GetBonus(quantity);
        if (loot->lootPower == rule.flatLoot) bonus.flatLoot += loot->GetBonus(quantity);
    }
    for (const auto& [trophyID, level] : state_.trophyLevels) {
        const TrophyData* trophy = TrophyDB::GetInstance().GetTrophyData(trophyID);
        // An invention counts only if it is known, raises this stat and applies to the class;
        // several that do are summed.
        if (trophy && trophy->subType == rule.invention && trophy->AffectsClass(classID)) {
            bonus.inventions += trophy->GetPower(level);
        }
    }
    return bonus;
}

}  // namespace ember
