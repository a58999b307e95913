#pragma once

#include <span>

namespace ember {

/// A piece of loot as it is written down. Its rarity is the thousands of its id.
struct LootRow {
    int lootID;
    const char* name;
    int lootType;
    int classID;
    int lootPower;
    float baseBonus;  ///< Single precision; as doubles the percentages would shift the players' totals.
    const char* description;
};

std::span<const LootRow> LootTable();

}  // namespace ember
