/*
 * Builds the loot database from the loot table and answers rolls, names and icons from it. The
 * constructor fills DATABASE first, then InitLootRarities derives the id lists by class and
 * rarity. Nothing changes after that, and everyone shares one constant instance.
 */
#include "data/items/LootDB.h"

#include <array>

#include "data/Rows.h"
#include "data/items/LootTable.h"
#include "data/survivors/SurvivorData.h"

namespace ember {
namespace {

// A loot id holds its rarity in the thousands: 2015 / 1000 is 2, which is Rare.
constexpr int IDS_PER_RARITY = 1000;
// Also part of the sprite names in GetTypeIcon, so renaming a type changes its icon.
constexpr std::array TYPE_NAMES{"Food", "Book", "Trinket", "Tool", "Gear"};
constexpr std::array RARITY_NAMES{"Common", "Uncommon", "Rare", "Super Rare"};
constexpr std::array RARITY_ICON_PREFIXES{"lootCommon", "lootUncommon", "lootRare", "lootSpecial"};

}  // namespace

LootDB::LootDB() {
    for (const LootRow& row : LootTable()) {
        DATABASE[row.lootID] = {.name = row.name,
                                .description = row.description,
                                .lootRarity = row.lootID / IDS_PER_RARITY,
                                .lootType = row.lootType,
                                .lootPower = row.lootPower,
                                .baseBonus = row.baseBonus,
                                .classID = row.classID};
    }
    InitLootRarities();
}

void LootDB::InitLootRarities() {
    for (const auto& [lootID, loot] : DATABASE) {
        LOOT_RARITIES[loot.classID][loot.lootRarity].push_back(lootID);
        CLASS_LOOT_IDS[loot.classID].push_back(lootID);
    }
    for (const auto& [classID, byRarity] : LOOT_RARITIES) {
        for (const auto& [rarity, ids] : byRarity)
            ALL_LOOT_IDS.insert(ALL_LOOT_IDS.end(), ids.begin(), ids.end());
    }
}

const LootDB& LootDB::GetInstance() {
    static const LootDB INSTANCE;
    return INSTANCE;
}

const std::vector<int>& LootDB::GetLootIDsOf(int classID) const {
    // Static because a reference to it is returned.
    static const std::vector<int> NONE;
    const auto found = CLASS_LOOT_IDS.find(classID);
    return found == CLASS_LOOT_IDS.end() ? NONE : found->second;
}

int LootDB::RollForLoot(int rarity, int classID) const {
    // The class is drawn before the loot, so how many pieces a class has does not affect its
    // chance.
    if (classID == ANY_CLASS) {
        classID = MathLibrary::Randomize(SurvivorData::CLASS_LEADER, SurvivorData::CLASS_GUARDIAN);
    }
    // Throws std::out_of_range if the class has no loot of this rarity.
    return MathLibrary::Pick(LOOT_RARITIES.at(classID).at(rarity));
}

Sprite LootDB::GetTypeIcon(int rarity, int type) {
    // Rarity 2 and type 3 make "lootRareToolIcon".
    return Sprite(RowOrFirst(RARITY_ICON_PREFIXES, rarity) + GetLootTypeName(type) + "Icon");
}

std::string LootDB::GetLootTypeName(int type) {
    return RowOrLast(TYPE_NAMES, type);
}

std::string LootDB::GetLootRarityName(int rarity) {
    return RowOrFirst(RARITY_NAMES, rarity);
}

}  // namespace ember
