/*
 * Checks camps, their tiles and their buildings against worked figures. Most camps are parsed from
 * a text record: five fields, each closed by a colon, then tiles joined by "#" with their own
 * fields between semicolons. The fake player supplies the techs, trophies, survivors and clock
 * that the formulas draw on, so it has to be set up before a price is asked or Recalculate runs.
 * Each test gets a fresh player, as it is a member of the fixture.
 */
#include <gmock/gmock.h>

#include "data/FakePlayer.h"
#include "data/ScriptedDraws.h"
#include "data/camp/BuildingDB.h"
#include "data/camp/MapData.h"
#include "data/camp/RoomData.h"

namespace ember {
namespace {

using testing::ElementsAre;

class CampTest : public testing::Test {
protected:
    // value() throws on a refused record, which fails the test, so broken records must go to Parse
    // directly.
    static RoomData Camp(const std::string& record) { return RoomData::Parse(record).value(); }
    // The result of the lookup is dereferenced unchecked, so the id must be one from the catalog.
    static const BuildingData& Building(int id) { return *BuildingDB::GetInstance().GetBuildingData(id); }

    static std::vector<int> CellsIn(const RoomData& camp, int state) {
        std::vector<int> cells;
        for (const auto& [cell, tile] : camp.GetTiles()) {
            if (tile.state == state) cells.push_back(cell);
        }
        return cells;
    }

    FakePlayer player;
};

TEST_F(CampTest, ClaimingRevealsNeighboursButNotAcrossTheEdge) {
    const RoomData founded = Camp("0:1:1:1:0:");
    // The rows are seven cells wide, so the neighbours of 16 and 17 are one cell to the side and
    // seven above or below: 9 and 23, 10 and 24, 15 and 18. Diagonal cells stay unknown.
    EXPECT_THAT(CellsIn(founded, Tile::STATE_CLAIMED), ElementsAre(16, 17));
    EXPECT_THAT(CellsIn(founded, Tile::STATE_VISIBLE), ElementsAre(9, 10, 15, 18, 23, 24));

    RoomData edge(0, 5, 0);
    edge.InitTiles();
    edge.mapData->Expand(13, edge.tiles);
    EXPECT_THAT(CellsIn(edge, Tile::STATE_CLAIMED), ElementsAre(20));
    // Cell 20 is the last of its row. Cell 21 follows it by number but starts the next row, so it
    // must not be revealed, while 19 beside it and 27 below it are.
    EXPECT_THAT(CellsIn(edge, Tile::STATE_VISIBLE), ElementsAre(19, 27));
}

TEST_F(CampTest, FencesFollowTheBorder) {
    struct Case {
        int expansionLevel, cell;
        const char* top;
        const char* bottom;
    };
    // At level 1 only 16 and 17 are claimed. Cell 16 is open to the north, west and south, so its
    // top fence is NW and its bottom fence S. Level 2 claims the ground above, which leaves 16
    // only W at the top. Unclaimed cells such as 9 have no fence, nor has 16 once it lies inside
    // the full camp.
    const Case cases[] = {{1, 16, "wallNW", "wallS"}, {1, 17, "wallN", "wallSE"}, {1, 9, "", ""},
                          {2, 16, "wallW", "wallS"},  {2, 10, "wallN", "wallE"},  {20, 16, "", ""},
                          {20, 7, "", "wallS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const RoomData camp = Camp("0:1:" + std::to_string(c.expansionLevel) + ":1:0:");
        EXPECT_EQ(camp.tiles.at(c.cell).wallTop.sprite.Name(), c.top);
        EXPECT_EQ(camp.tiles.at(c.cell).wallBot.sprite.Name(), c.bottom);
    }
}

TEST_F(CampTest, RecordsRoundTripWithTheirTimers) {
    // The tiles cover both lengths: four fields without a timer, and six when a replacement id and
    // an end time follow. The fifth field of the camp, 7, gives the next survivor id "3:7".
    const std::string record = "3:1:2:4:7:9;1;2;1;8;63727819500#10;2;0;1#16;3;4;12;0;63727819100#17;4;0;1";
    EXPECT_EQ(Camp(record).Serialize(), record);
    EXPECT_EQ(Camp(record).GetNextSurvivorID(), "3:7");
    EXPECT_EQ(RoomData(2, 4, 1).Serialize(), "2:4:1:1:0:");
}

TEST_F(CampTest, ABrokenCampIsRefusedButABrokenTileCostsOnlyItself) {
    // The second record lacks its last colon, the third has a letter for a number, and the last
    // two name maps 0 and 6, outside the five that exist.
    for (const char* broken : {"", "0:1:1:1:0", "0:1:x:1:0:", "0:0:1:1:0:", "0:6:1:1:0:"}) {
        EXPECT_FALSE(RoomData::Parse(broken)) << broken;
    }
    // These have three or five fields, a word for a number, building 16 beyond the catalog, a
    // negative replacement, a cell that cannot be used, and a second field outside 1 to 4.
    for (const std::string tile : {"17;4;8", "17;4;8;2;0", "17;4;8;two", "17;4;16;2", "17;4;8;2;-1;5",
                                   "48;1;8;2", "17;0;8;2", "17;5;8;2"}) {
        // The broken tile falls back to its default, 17;4;0;1, and the good one after it is still
        // read.
        EXPECT_EQ(Camp("0:1:1:1:0:" + tile + "#16;3;4;9").Serialize(), "0:1:1:1:0:16;3;4;9#17;4;0;1") << tile;
    }
    // A level far beyond the last expansion must simply leave no tile unknown.
    EXPECT_THAT(CellsIn(Camp("0:1:2147483647:1:0:"), Tile::STATE_UNKNOWN), ElementsAre());
}

TEST_F(CampTest, BuildingsMultiplyTheirOwnClassesYields) {
    RoomData camp = Camp(
        "0:1:20:3:0:1;1;5;1#2;1;5;3#4;1;14;1#5;1;6;1#7;1;8;1#8;1;13;1#9;1;7;1#11;1;10;1#12;1;12;1#16;3;4;3");
    player.techs = {{12, 2}};
    player.roomSurvivors[0] = {};
    camp.Recalculate();
    EXPECT_EQ(camp.GetMaxPopulation(), 3 + 2 + 2 + 3 + 3 + 2);
    EXPECT_EQ(camp.GetMaxSurvivorLevel(), 70 + 50);
    EXPECT_EQ(camp.GetTotalStorage(), 500'000);
    EXPECT_TRUE(camp.HasUnfinishedBuilding());

    // Every class gets the same stats, so differences between the results come from the class and
    // the buildings alone.
    const auto of = [](int classID) {
        return SurvivorData{
            .classID = classID, .statFood = 100, .statMaterial = 100, .statAP = 100, .statSP = 100};
    };
    EXPECT_DOUBLE_EQ(camp.GetModifiedFoodPerTap(of(SurvivorData::CLASS_LEADER), 10), 13);
    EXPECT_DOUBLE_EQ(camp.GetModifiedFoodPerMinute(of(SurvivorData::CLASS_HARVESTER), 1), 330);
    EXPECT_DOUBLE_EQ(camp.GetModifiedFoodPerMinute(of(SurvivorData::CLASS_SCAVENGER), 1), 65);
    EXPECT_DOUBLE_EQ(camp.GetModifiedMaterialsPerMinute(of(SurvivorData::CLASS_BUILDER), 1), 112.5);
    EXPECT_DOUBLE_EQ(camp.GetModifiedAttackPower(of(SurvivorData::CLASS_GUARDIAN), 1), 115);
    EXPECT_DOUBLE_EQ(camp.GetModifiedAttackPower(of(SurvivorData::CLASS_LEADER), 1), 105);
    EXPECT_DOUBLE_EQ(camp.GetModifiedSpyPower(of(SurvivorData::CLASS_SCAVENGER), 1), 105);
}

TEST_F(CampTest, TotalsAreRoundedUpSumsAndOnlyLeadersTap) {
    RoomData camp = Camp("0:1:1:1:0:");
    camp.Recalculate();
    // Without survivors the totals do not drop to zero: a tap still brings 1 and the attack power
    // is 100.
    EXPECT_EQ(camp.GetTotalFoodPerTap(), 1);
    EXPECT_EQ(camp.GetTotalAttackPower(), 100);
    EXPECT_FALSE(camp.HasUnfinishedBuilding());

    player.yields = {.foodPerTap = 1.1,
                     .foodPerMinute = 2.1,
                     .materialPerMinute = 3.1,
                     .attackPower = 4.1,
                     .spyPower = 5.1};
    player.AddSurvivor({.survivorID = "0:0", .classID = SurvivorData::CLASS_LEADER});
    player.AddSurvivor({.survivorID = "0:1", .classID = SurvivorData::CLASS_BUILDER});
    player.AddSurvivor({.survivorID = "0:2", .classID = SurvivorData::CLASS_GUARDIAN});
    camp.Recalculate();
    // Rounding comes after adding. Attack power is 3 × 4.1 = 12.3, hence 13, where rounding each
    // survivor first would give 15. Food and materials per minute hold two shares, 4.2 and 6.2,
    // and a tap holds one share of 1.1.
    EXPECT_THAT((std::array{camp.totalFoodPerTap, camp.totalFoodPerMinute, camp.totalMaterialPerMinute,
                            camp.totalAP, camp.totalSP}),
                ElementsAre(2, 5, 7, 13, 16));
}

TEST_F(CampTest, Prices) {
    EXPECT_EQ(RoomData(0, 1, 1).GetUpgradePopulationCost(), 1500);
    EXPECT_EQ(RoomData(3, 1, 1).GetUpgradePopulationCost(), 12'000'000);
    EXPECT_EQ(RoomData(0, 1, 1).GetUpgradeExpansionCost(), 2500);
    EXPECT_EQ(RoomData(0, 1, 2).GetUpgradeExpansionCost(), 6000);
    EXPECT_EQ(RoomData::GetRoomCost(1), 6e7);
    EXPECT_EQ(RoomData::GetRoomCost(3), 6e9);
    EXPECT_EQ(RoomData::GetRoomCost(5), 9.6e12);
    EXPECT_EQ(Building(BuildingDB::BUILDING_ID_CAMP_HQ).GetCost(10, 0, 1), 15000);
    EXPECT_EQ(Building(BuildingDB::BUILDING_ID_WAREHOUSE).GetCost(1, 10, 1), 5e7 * std::pow(20, 10));

    // Prices read the player's techs when they are asked, so these lines follow the untouched
    // prices above. The same expansion now costs 4500 instead of 6000, a quarter less.
    player.techs = {{7, 10}, {9, 5}, {2011, 20}};
    EXPECT_EQ(RoomData(0, 1, 2).GetUpgradePopulationCost(), 750);
    EXPECT_EQ(RoomData(0, 1, 2).GetUpgradeExpansionCost(), 4500);
    EXPECT_EQ(Building(BuildingDB::BUILDING_ID_CAMP_HQ).GetCost(1, 0, 1), 375);
}

TEST_F(CampTest, BuildTimesAreCappedAndBlueprintsShortenOnlyUpgrades) {
    player.trophies = {{28, 1}, {29, 100}};
    EXPECT_EQ(Building(BuildingDB::BUILDING_ID_CAMP_HQ).GetBuildTime(1, 4, false), 30);
    EXPECT_EQ(Building(BuildingDB::BUILDING_ID_WAREHOUSE).GetBuildTime(1, 10, true), 10800);
    // The time is capped at 28800 seconds first and the 1800 of the blueprint come off afterwards;
    // the other way round the cap would swallow the reduction.
    EXPECT_EQ(Building(BuildingDB::BUILDING_ID_HOSPITAL).GetBuildTime(200, 0, false), 28800 - 1800);
    // A hundred levels of blueprints still leave 15 seconds, not zero or less. With the last
    // argument true they do not count and the full 3600 stand.
    EXPECT_EQ(Building(BuildingDB::BUILDING_ID_TRAINING_CENTER).GetBuildTime(1, 0, false), 15);
    EXPECT_EQ(Building(BuildingDB::BUILDING_ID_TRAINING_CENTER).GetBuildTime(1, 0, true), 3600);
}

TEST_F(CampTest, TechsRaiseBuildingBonuses) {
    player.techs = {{4002, 1}, {1013, 1}, {2013, 2}};
    EXPECT_DOUBLE_EQ(Building(BuildingDB::BUILDING_ID_STORAGE_YARD).GetBonusProduceStorage(3), 180'000);
    EXPECT_DOUBLE_EQ(Building(BuildingDB::BUILDING_ID_FARM).GetBonusProduceFood(1), 0.35);
    EXPECT_DOUBLE_EQ(Building(BuildingDB::BUILDING_ID_RESEARCH_CENTER).GetBonusProduceMaterials(1), 1.1);
}

TEST_F(CampTest, TheBaseCampIsNumberedOnceThereIsASecond) {
    EXPECT_EQ(RoomData(0, 1, 1).GetRoomName(), "Base Camp");
    player.totalRooms = 2;
    EXPECT_EQ(RoomData(0, 1, 1).GetRoomName(), "#0. Base Camp");
    EXPECT_EQ(RoomData(10, 1, 1).GetRoomName(), "#10. Last Bastion Camp");
    // A room without a name of its own is counted from one, so id 11 becomes 12, while the named
    // rooms show the id itself.
    EXPECT_EQ(RoomData(11, 1, 1).GetRoomName(), "Camp #12");
}

TEST_F(CampTest, ATileTakesItsDueTintAtTheNextClaim) {
    RoomData camp = Camp("0:1:1:1:0:");
    Tile& tile = camp.tiles.at(16);
    tile.SetBuildingEndTime(player.clock.Now() + 30);
    player.clock.Advance(30);
    // The timer has run out, but time alone does not repaint a tile: the old tint stays until
    // CheckExpansions looks at it.
    EXPECT_EQ(tile.building.tint, Tile::COLOR_UPGRADING);
    camp.CheckExpansions();
    EXPECT_EQ(tile.building.tint, Tile::COLOR_CONSTRUCTION_COMPLETED);

    tile.SetBuildingEndTime(player.clock.Now() + 30);
    // Setting a replacement changes the tint at once, without waiting for the next check.
    tile.SetBuildingIDReplace(BuildingDB::BUILDING_ID_FARM);
    EXPECT_EQ(tile.building.tint, Tile::COLOR_CONSTRUCTION);
    EXPECT_EQ(tile.floor.tint, Tile::COLOR_CLAIMED);
}

TEST_F(CampTest, FiguresAreRolledOnceForEachState) {
    Tile ruin(0, 1, 1);
    // One draw decides each of the three figures. The first appears at 36 but not at 35, the
    // second at 51 but not at 50, the third at 71. The repeated STATE_VISIBLE must use no draws,
    // or the claimed tile would not get the last three.
    const ScriptedDraws draws{36, 50, 71, 35, 51, 71};
    ruin.SetState(Tile::STATE_VISIBLE);
    ruin.SetState(Tile::STATE_VISIBLE);
    EXPECT_THAT(ruin.people, ElementsAre(AiPatterns::AI_PATTERN_ZOMBIE_WANDER, std::nullopt,
                                         AiPatterns::AI_PATTERN_ZOMBIE_WANDER));
    ruin.SetState(Tile::STATE_CLAIMED);
    EXPECT_THAT(ruin.people,
                ElementsAre(std::nullopt, AiPatterns::AI_PATTERN_IDLE_1, AiPatterns::AI_PATTERN_WANDER_1));
}

TEST_F(CampTest, AViewFollowsItsTileUntilTheCampIsFlushed) {
    RoomData parsed = Camp("0:1:1:1:0:");
    // The handle is taken before the camp is moved, so it has to reach the same tile through the
    // new owner.
    const Handle<Tile> tile(&parsed.tiles.at(16));
    std::vector<Tile::Change> changes;
    tile->onChanged = [&](Tile::Change change) { changes.push_back(change); };

    RoomData camp = std::move(parsed);
    tile->SetBuildingID(0);
    camp.Cleanup();
    camp.InitTiles();
    camp.Flush();
    using enum Tile::Change;
    // Destroyed must come last: Flush ends the tile, and from then on the handle is empty.
    EXPECT_THAT(changes, ElementsAre(Look, Parked, PeopleWoken, Destroyed));
    EXPECT_FALSE(tile);
}

}  // namespace
}  // namespace ember
