// A camp's land, name, prices and record. What it yields is in RoomDataTotals.cpp.
#include "data/camp/RoomData.h"

#include <utility>

#include "data/FieldImage.h"
#include "data/Player.h"
#include "data/RecordFields.h"
#include "data/Rows.h"
#include "data/camp/MapDB.h"
#include "data/techs/TechData.h"

namespace ember {
namespace {

// A tile's record must contain neither separator, or Parse would cut it in the wrong place.
constexpr char SEPARATOR = ':';
constexpr char TILE_SEPARATOR = '#';

constexpr std::array CAMP_NAMES{"#0. Base Camp",     "#1. Pioneer Camp",      "#2. Tertiary Camp",
                                "#3. Monument Camp", "#4. Outlander Camp",    "#5. Sanctuary Camp",
                                "#6. Hope Camp",     "#7. Horizon Camp",      "#8. Paradise Camp",
                                "#9. Frontier Camp", "#10. Last Bastion Camp"};

constexpr CostCurve POPULATION_COST{.base = 1500, .growthPow = 1.83, .growthFlat = 300};
constexpr CostCurve EXPANSION_COST{.base = 1000, .growthPow = 1.83, .growthFlat = 5000};

constexpr double POPULATION_COST_MULTIPLIER = 10;
constexpr double POPULATION_COST_MULTIPLIER_AT_3_CAMPS = 20;
constexpr double POPULATION_COST_MULTIPLIER_AT_5_CAMPS = 35;
constexpr CampCostScale POPULATION_COST_SCALE{
    POPULATION_COST_MULTIPLIER, POPULATION_COST_MULTIPLIER_AT_3_CAMPS, POPULATION_COST_MULTIPLIER_AT_5_CAMPS};

constexpr double EXPANSION_COST_MULTIPLIER = 2;
constexpr double EXPANSION_COST_MULTIPLIER_AT_3_CAMPS = 10;
constexpr double EXPANSION_COST_MULTIPLIER_AT_5_CAMPS = 20;
constexpr CampCostScale EXPANSION_COST_SCALE{EXPANSION_COST_MULTIPLIER, EXPANSION_COST_MULTIPLIER_AT_3_CAMPS,
                                             EXPANSION_COST_MULTIPLIER_AT_5_CAMPS};

constexpr double ROOM_COST_MULTIPLIER = 2;
constexpr double ROOM_COST_MULTIPLIER_AT_3_CAMPS = 10;
constexpr double ROOM_COST_MULTIPLIER_AT_5_CAMPS = 20;
constexpr CampCostScale ROOM_COST_SCALE{ROOM_COST_MULTIPLIER, ROOM_COST_MULTIPLIER_AT_3_CAMPS,
                                        ROOM_COST_MULTIPLIER_AT_5_CAMPS};

constexpr double MIN_EXPANSION_COST = 2500;
constexpr double FIRST_ROOM_COST = 60'000'000;

/// Where cell 0 lies on the stage, and the steps to the next column and to the next row.
constexpr Vec2 STAGE_ORIGIN{-25, 200};
constexpr Vec2 COLUMN_STEP{72, -36};
constexpr Vec2 ROW_STEP{-64, -64};

// Column 1 of row 1 lies at -25 + 72 - 64 = -17 across and 200 - 36 - 64 = 100 along the other
// axis.
Vec2 StagePosition(int x, int y) {
    return STAGE_ORIGIN + COLUMN_STEP * static_cast<float>(x) + ROW_STEP * static_cast<float>(y);
}

}  // namespace

// Writes five numbers, each followed by a colon, then the tile records with # between them. Parse
// reads by position, so a change of order here must be made there too.
std::string RoomData::Serialize() const {
    std::string record;
    for (const int field : {roomID, mapID, expansionLevel, populationLevel, autoInc}) {
        record += std::to_string(field) + SEPARATOR;
    }
    std::vector<std::string> claimed;
    for (const auto& [cell, tile] : tiles) {
        // Unclaimed tiles are left out because Parse gets them back from the map and the expansion
        // level.
        if (tile.IsClaimed()) claimed.push_back(tile.Serialize());
    }
    // The separator is a single char without a terminating zero, so its length has to be given.
    return record + Join(claimed, {&TILE_SEPARATOR, 1});
}

// Takes in every tile, claimed or not, so it can report a change that Serialize would not write. A
// field added to Serialize has to be added here as well, or a change to it goes unnoticed.
void RoomData::AddSavedFields(FieldImage& image) const {
    image << roomID << mapID << expansionLevel << populationLevel << autoInc << tiles.size();
    for (const auto& [cell, tile] : tiles) tile.AddSavedFields(image);
}

std::optional<RoomData> RoomData::Parse(std::string_view data) {
    RecordFields fields(data, SEPARATOR);
    // Braces guarantee that the three reads run from left to right, in the order of the record.
    // With parentheses the compiler could run them in another order and mix up the fields.
    RoomData room{fields.Count(), fields.Int(), fields.Count()};
    room.populationLevel = fields.Count();
    room.autoInc = fields.Count();
    const std::string tileRecords = fields.Text();
    // An unknown map has to be refused before InitTiles, which would leave the camp without any
    // tiles.
    if (fields.IsBroken() || !MapDB::GetInstance().GetMapData(room.mapID)) return std::nullopt;

    // The order matters: InitTiles sets every tile to unknown, so the saved records must come
    // after it, and CheckExpansions sets the fences once the claims are in place.
    room.InitTiles();
    for (const std::string& record : Split(tileRecords, TILE_SEPARATOR)) Tile::Parse(room.tiles, record);
    room.CheckExpansions();
    return room;
}

std::string RoomData::GetRoomName() const {
    // The number may come from a record, so it is checked before it is used as an index.
    if (!HasRow(CAMP_NAMES, roomID)) return "Camp #" + std::to_string(roomID + 1);
    if (roomID == 0 && Player::Current().GetTotalRooms() < 2) return "Base Camp";
    return CAMP_NAMES[roomID];
}

// Only reads the counter, so the id repeats until IncrementSurvivorID is called. Room 2 with the
// counter at 5 gives 2:5, and the room number keeps the ids of different camps apart.
std::string RoomData::GetNextSurvivorID() const {
    return std::to_string(roomID) + ":" + std::to_string(autoInc);
}

double RoomData::GetUpgradePopulationCost() const {
    return POPULATION_COST.At(populationLevel) * POPULATION_COST_SCALE.Factor(roomID) *
           TechData::GetMultiplicativeBonus(TechData::TECH_TYPE_POPULATION_COST_DOWN);
}

double RoomData::GetUpgradeExpansionCost() const {
    // The minimum is applied after the tech's discount, so no discount brings the price below
    // 2500.
    return std::max(MIN_EXPANSION_COST,
                    EXPANSION_COST.At(expansionLevel) * EXPANSION_COST_SCALE.Factor(roomID) *
                        TechData::GetMultiplicativeBonus(TechData::TECH_TYPE_EXPANSION_COST_DOWN));
}

// For room 1 the exponent is 0, so it costs 60,000,000 whatever the multiplier. Room 2 pays that
// times its multiplier, and room 3 times the square of its own.
double RoomData::GetRoomCost(int nextRoomID) {
    return FIRST_ROOM_COST * std::pow(ROOM_COST_SCALE.Multiplier(nextRoomID), nextRoomID - 1.0);
}

void RoomData::InitTiles() {
    // Sets the flag and tests its old value in one step, so the tiles are built only on the first
    // call after construction or Flush.
    if (std::exchange(bInitTiles, true)) {
        for (const auto& [cell, tile] : tiles) tile.CheckPeople();
        return;
    }
    mapData = MapDB::GetInstance().GetMapData(mapID);
    if (!mapData) return;
    maxExpansions = static_cast<int>(mapData->GetExpansionIDs().size());
    for (int y = 0; y < MapData::MAP_HEIGHT; ++y) {
        for (int x = 0; x < MapData::MAP_WIDTH; ++x) {
            // A cell without a floor gives null and stays out of the table, which is how
            // MapData::IsEmpty recognises it.
            if (Tile* tile = mapData->GetTile(x, y, tiles)) tile->SetState(Tile::STATE_UNKNOWN);
        }
    }
}

void RoomData::AddTiles(const std::function<void(Tile&, Vec2)>& stage) {
    for (auto& [cell, tile] : tiles) {
        // Undoes the numbering of the cells: cell 10 is column 3 of row 1.
        stage(tile, StagePosition(cell % MapData::MAP_WIDTH, cell / MapData::MAP_WIDTH));
    }
}

void RoomData::CheckExpansions() {
    if (!mapData) return;
    // The level comes from the save and may exceed the groups that the map has, hence the smaller
    // of the two.
    for (int level = 0; level < std::min(expansionLevel, maxExpansions); ++level)
        mapData->Expand(level, tiles);
    // Runs after all the claims, since a later group can claim the neighbour that a fence would
    // have faced.
    for (int cell = MapData::CELL_COUNT - 1; cell >= 0; --cell) MapData::CheckWall(cell, tiles);
}

void RoomData::Cleanup() {
    for (const auto& [cell, tile] : tiles) tile.Park();
}

// Resetting the flag lets the next InitTiles build from the map again; otherwise it would only go
// through an empty table. The new tiles are all unclaimed until CheckExpansions runs, and
// references to the old ones are no longer valid.
void RoomData::Flush() {
    bInitTiles = false;
    tiles.clear();
}

float RoomData::GetPosX(int x, int y) {
    return StagePosition(x, y).x;
}

float RoomData::GetPosY(int x, int y) {
    return StagePosition(x, y).y;
}

}  // namespace ember
