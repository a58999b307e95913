#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/items/LootData.h"
#include "platform/OrderedMap.h"
#include "platform/Sprite.h"

namespace ember {

/// The loot that missions hand out: 29 pieces in each of four rarities, with the ids rarity x 1000 + 1 to 29.
class LootDB {
public:
    /// For RollForLoot: any class but the scavengers'.
    static constexpr int ANY_CLASS = -1;

    OrderedMap<int, LootData> DATABASE;
    /// The ids by class, then by rarity.
    std::map<int, std::map<int, std::vector<int>>> LOOT_RARITIES;
    std::map<int, std::vector<int>> CLASS_LOOT_IDS;
    /// In the order of the collection: by class, and within a class by rarity.
    std::vector<int> ALL_LOOT_IDS;

    static const LootDB& GetInstance();

    /// Null for an id that is not a piece's.
    const LootData* GetLootData(int lootID) const { return DATABASE.Find(lootID); }
    /// Empty for an unknown class.
    const std::vector<int>& GetLootIDsOf(int classID) const;
    const std::vector<int>& GetAllLootIDs() const { return ALL_LOOT_IDS; }
    /// One of the pieces of a class and a rarity (0 to 3), all equally likely.
    int RollForLoot(int rarity, int classID) const;

    static Sprite GetTypeIcon(int rarity, int type);
    static Sprite GetFoodIcon(int rarity) { return GetTypeIcon(rarity, LootData::TYPE_FOOD); }
    static Sprite GetBookIcon(int rarity) { return GetTypeIcon(rarity, LootData::TYPE_BOOK); }
    static Sprite GetTrinketIcon(int rarity) { return GetTypeIcon(rarity, LootData::TYPE_TRINKET); }
    static Sprite GetToolIcon(int rarity) { return GetTypeIcon(rarity, LootData::TYPE_TOOL); }
    static Sprite GetGearIcon(int rarity) { return GetTypeIcon(rarity, LootData::TYPE_GEAR); }
    static std::string GetLootTypeName(int type);
    static std::string GetLootRarityName(int rarity);

private:
    LootDB();
    void InitLootRarities();
};

}  // namespace ember
