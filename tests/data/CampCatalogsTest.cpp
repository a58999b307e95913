// What an edit to a table could break without the compiler noticing.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "data/ScriptedDraws.h"
#include "data/camp/BuildingDB.h"
#include "data/camp/MapDB.h"
#include "data/items/ItemDB.h"
#include "data/items/LootDB.h"
#include "data/survivors/SurvivorData.h"
#include "data/techs/TechDB.h"
#include "data/techs/TrophyDB.h"

namespace ember {
namespace {

TEST(CampCatalogs, EveryMapIsClaimedCellByCellFromItsHeadquarters) {
    ASSERT_EQ(MapDB::GetInstance().DATABASE.size(), 5U);
    for (const MapData& map : MapDB::GetInstance().DATABASE) {
        SCOPED_TRACE(map.mapID);
        ASSERT_EQ(map.GetExpansionIDs().size(), 20U);
        // A multiset keeps repeats, so a cell listed in two expansions counts 2 and fails just as
        // one that was left out. Cells without a floor must not be listed at all.
        std::multiset<int> claimed;
        for (const auto& group : map.GetExpansionIDs()) claimed.insert(group.begin(), group.end());
        for (int cell = 0; cell < MapData::CELL_COUNT; ++cell) {
            const bool bFloor = map.floorIDs[cell] != MapData::FLOOR_ID_NONE;
            EXPECT_EQ(claimed.count(cell), bFloor ? 1U : 0U) << cell;
            const int building = map.buildingIDs[cell];
            if (building == BuildingDB::BUILDING_ID_CAMP_HQ) {
                // The headquarters must lie in the first group, as that is the ground a camp
                // starts with.
                EXPECT_THAT(map.GetExpansionIDs().front(), testing::Contains(cell));
            } else {
                // Any other cell is either empty or holds a ruin, and a ruin needs a floor beneath
                // it.
                EXPECT_TRUE(building == 0 || (bFloor && BuildingDB::IsRuin(building))) << cell;
            }
        }
        EXPECT_EQ(std::ranges::count(map.buildingIDs, BuildingDB::BUILDING_ID_CAMP_HQ), 1);
    }
}

TEST(CampCatalogs, EveryTechCanBeReachedAndDescribed) {
    const TechDB& techs = TechDB::GetInstance();
    EXPECT_EQ(techs.DATABASE.size(), 70U);
    for (const auto& [techID, tech] : techs.DATABASE) {
        SCOPED_TRACE(techID);
        // The remainder takes off any thousands in techType, so that the class is added only once
        // when the id is built again.
        EXPECT_EQ(techID, TechData::GetClassTechID(tech.techType % 1000, tech.classType));
        EXPECT_NE(tech.GetTypeText(), "Unknown");
        const TechData* step = &tech;
        // The limit of 14 steps ends the walk if the prerequisites form a circle. The walk must
        // stop at tech 1 of the same class; a circle stops elsewhere, and an unknown id leaves a
        // null pointer, so both fail below.
        for (int steps = 0; step && step->techReqID != 0 && steps < 14; ++steps) {
            step = techs.GetTechData(step->techReqID);
        }
        EXPECT_EQ(step, techs.GetTechData(TechData::GetClassTechID(1, tech.classType)));
    }
}

TEST(CampCatalogs, EveryRowHasADescriptionOfItsOwn) {
    std::set<std::string> descriptions;
    for (const auto& building : BuildingDB::GetInstance().DATABASE) descriptions.insert(building.description);
    for (const auto& item : ItemDB::GetInstance().DATABASE) descriptions.insert(item.desc);
    for (const auto& [id, loot] : LootDB::GetInstance().DATABASE) descriptions.insert(loot.description);
    for (const auto& [id, trophy] : TrophyDB::GetInstance().DATABASE) descriptions.insert(trophy.description);
    descriptions.erase("");
    // The set merges equal texts and the empty one was erased, so a copied or a missing
    // description makes the total fall short. A new row must be added to these numbers.
    EXPECT_EQ(descriptions.size(), 15U + 15 + 116 + TrophyDB::MAX_TROPHIES);
}

TEST(CampCatalogs, LootIsListedAndRolledByClassAndRarity) {
    const LootDB& loot = LootDB::GetInstance();
    ASSERT_EQ(loot.GetAllLootIDs().size(), 116U);
    EXPECT_THAT(std::vector(loot.ALL_LOOT_IDS.begin(), loot.ALL_LOOT_IDS.begin() + 5),
                testing::ElementsAre(25, 26, 27, 28, 1025));
    // The bonus is kept as a float, and 0.01F widened to double is not 0.01, so the expected value
    // has to be built the same way.
    EXPECT_EQ(loot.GetLootData(2009)->GetBonus(3), 3 * double{0.01F});

    // The scripted numbers replace chance and are used up in order, so the two rolls below cannot
    // change places.
    const ScriptedDraws draws{6, 7, 1};
    EXPECT_EQ(loot.RollForLoot(LootData::RARITY_SPECIAL, SurvivorData::CLASS_SCAVENGER), 3029);
    EXPECT_EQ(loot.RollForLoot(LootData::RARITY_RARE, LootDB::ANY_CLASS), 2008);
}

TEST(CampCatalogs, UnknownIdsGiveNothingOrAStandIn) {
    EXPECT_FALSE(LootDB::GetInstance().GetLootData(30));
    EXPECT_FALSE(ItemDB::GetInstance().GetItemData(20003));
    EXPECT_EQ(LootDB::GetTypeIcon(7, 9).Name(), "lootCommonGearIcon");
    EXPECT_EQ(BuildingDB::GetBuildingPhoto(15).Name(), "photoWarehouse");
    EXPECT_EQ(BuildingDB::GetBuildingPhoto(16).Name(), "unknownPhoto");
    EXPECT_EQ(ItemDB::GetEventItemID(0), ItemDB::ITEM_ID_EVENT_ITEM_DOG_TAGS);
    EXPECT_EQ(ItemDB::GetEventItemID(-1), ItemDB::ITEM_ID_EVENT_ITEM_KEYCHAIN_DOLLS);
}

}  // namespace
}  // namespace ember
