/*
 * Holds the table of building kinds and the picture names that go with them. The table is filled
 * once, on the first call of GetInstance, and is const from then on, so the pointers from
 * GetBuildingData stay good while the instance lives. Pictures, floors and walls sit in separate
 * arrays that are numbered from 1 and read by position, so a new building needs its row in
 * PICTURES at the place that its id in DATABASE gives. The picture look-ups are static, need no
 * instance and answer an unknown id with a fallback, where GetBuildingData gives null.
 */
#include "data/camp/BuildingDB.h"

#include "data/Rows.h"
#include "data/survivors/SurvivorData.h"

namespace ember {
namespace {

// The position of a row, not a stored id, ties it to its building: id 4 is row 3,
// buildingMainBuilding. Both members point at string literals, which last as long as the program,
// so nobody owns or frees them.
struct Pictures {
    const char* onTile;
    const char* photo;
};

/// From id 1 on.
// clang-format off
constexpr Pictures PICTURES[] = {
    {"buildingRuin1",          "photoRuin1"},
    {"buildingRuin2",          "photoRuin2"},
    {"buildingRuin3",          "photoRuin3"},
    {"buildingMainBuilding",   "photoMainBuilding"},
    {"buildingApartment",      "photoApartment"},
    {"buildingTrainingCenter", "photoTrainingCenter"},
    {"buildingWorkshop",       "photoWorkshop"},
    {"buildingOrchard",        "photoOrchard"},
    {"buildingWatchtower",     "photoWatchtower"},
    {"buildingTechCenter",     "photoTechCenter"},
    {"buildingStorageYard",    "photoStorageYard"},
    {"buildingRadioStation",   "photoRadioStation"},
    {"buildingRestaurant",     "photoRestaurant"},
    {"buildingHospital",       "photoHospital"},
    {"buildingWarehouse",      "photoWarehouse"},
};
// clang-format on

constexpr std::array FLOORS{"floor1", "floor2", "floor3", "floor4"};
// The order has to match the WALL_ID constants of Tile, which the fences in MapData.cpp pass to
// GetWallSprite: id 1 is wallS and id 6 is wallW.
constexpr std::array WALLS{"wallS", "wallSE", "wallE", "wallN", "wallNW", "wallW"};

// The # is written here, so the class colour is expected as bare hex digits. The tag is closed
// right after the text, which keeps the rest of a description in its own colour.
std::string InClassColor(int classID, const std::string& text) {
    return "<color=#" + SurvivorData::GetClassHexColor(classID) + ">" + text + "</color>";
}

}  // namespace

// "kind" is the LEVEL_UP_BONUS_TYPE, "pop" the POWER, and "col" the colonies required.
// clang-format off
BuildingDB::BuildingDB() : DATABASE{
  // id  name                   kind  pop     price  power      flat     bonus      flat   time  flat  col  offset    size
    { 1, "Wasted Building",        0,   0,        0,     0,        0,        0,        0,     0,    0,   0, {14, 53}, {89, 116},
      "The ruins of an old building. This area can still be put to good use."},
    { 2, "Desolate Ruin",          0,   0,        0,     0,        0,        0,        0,     0,    0,   0, {11, 61}, {80, 126},
      "Remnants of a once tall building. You can construct new buildings here."},
    { 3, "Abandoned Warehouse",    0,   0,        0,     0,        0,        0,        0,     0,    0,   0, {14, 35}, {89, 80},
      "A warehouse that was abandoned long ago. Perfect site for a new building."},
    { 4, "Camp Headquarters",      1,   0,     1500,  1.06,     1500,       50,       10,    30,   21,   0, {14, 62}, {89, 133},
      "Increases the max level cap of all survivors in this settlement."},
    { 5, "Living Quarters",        5,   1,   350000,  1.06,   150000,   125000,   125000,   960,  180,   0, {14, 64}, {81, 133},
      "Recruit <color=#FF8AB0>+2 MORE SURVIVORS</color>, and increases max storage capacity."},
    { 6, "Training Center",        6,   0,    70000,  1.06,    35000,     0.05,     0.01,  3600,  120,   0, {13, 63}, {80, 126},
      "Increases the attack power of all survivors in this camp."},
    { 7, "Utility Workshop",       3,   0,    50000,  1.05,    25000,     0.25,     0.05,   360,   30,   0, {14, 42}, {94, 97},
      "Increase the materials per minute of all survivors in this camp."},
    { 8, "Farm Orchard",           2,   0,    25000,  1.05,    10000,      0.3,      0.1,   300,   30,   0, {14, 27}, {93, 68},
      "Increase the food per tap/minute of all survivors in this camp."},
    { 9, "Watchtower",             4,   0,   100000,  1.06,    50000,     0.07,     0.02,  3600,  150,   0, {15, 56}, {90, 111},
      "Increases the attack power of all " +
      InClassColor(SurvivorData::CLASS_GUARDIAN, "GUARDIANS") + " in this camp."},
    {10, "Research Center",        9,   1,  5000000, 1.065,  2500000,        1,     0.25, 10800,  480,   1, {14, 53}, {89, 110},
      "Recruit <color=#FF8AB0>+2 MORE SURVIVORS</color>, and increase materials from " +
      InClassColor(SurvivorData::CLASS_BUILDER, "BUILDERS") + " in this camp."},
    {11, "Storage Yard",           5,   0,     3500,  1.05,     3500,    50000,    50000,    30,   21,   0, {14, 35}, {89, 80},
      "Increases maximum storage capacity so you can store more food and materials."},
    {12, "Radio Station",          7,   0,  2000000,  1.06,  2000000,     0.05,     0.02,  1680,  210,   0, {14, 60}, {89, 127},
      "Increases the spy power of all " +
      InClassColor(SurvivorData::CLASS_SCAVENGER, "SCAVENGERS") + " in this camp."},
    {13, "Restaurant",             8,   2,  3500000, 1.065,  1500000,        2,     0.25,  3600,  360,   1, {14, 52}, {89, 113},
      "Recruit <color=#FF8AB0>+3 MORE SURVIVORS</color>, and increases food from " +
      InClassColor(SurvivorData::CLASS_HARVESTER, "HARVESTERS") + " in this camp."},
    {14, "Hospital",               4,   2, 10000000, 1.065,  5000000,      0.1,     0.02, 14400,  600,   2, {14, 52}, {89, 113},
      "Recruit <color=#FF8AB0>+3 MORE SURVIVORS</color>, and increases attack power of all " +
      InClassColor(SurvivorData::CLASS_GUARDIAN, "GUARDIANS") + " in camp."},
    {15, "Factory Warehouse",      5,   0, 50000000,  1.07, 25000000, 10000000, 10000000,  1800,  180,   3, {11, 64}, {88, 131},
      "Greatly increases maximum storage capacity so you can store more resources."},
} {}
// clang-format on

const BuildingDB& BuildingDB::GetInstance() {
    // A local static is made on the first call, and only once even if several threads arrive
    // together. The constructor asks SurvivorData for class colours, so making it at start-up
    // instead would tie it to the order in which other files set up their statics.
    static const BuildingDB INSTANCE;
    return INSTANCE;
}

// Compares the stored buildingID, so this look-up does not depend on the order of the rows. The
// result points into DATABASE and is not the caller's to delete.
const BuildingData* BuildingDB::GetBuildingData(int buildingID) const {
    return FindRow(DATABASE, &BuildingData::buildingID, buildingID);
}

// Id 5 reads row 4, buildingApartment. Ids such as 0 or 16 have no row and are drawn as the first
// ruin.
Sprite BuildingDB::GetBuildingSprite(int buildingID) {
    return RowOrFirst(PICTURES, buildingID, 1).onTile;
}

// An unknown id gets a picture of its own here instead of the first ruin's. The row check must
// come before the index, since id 0 would read the element before the array.
Sprite BuildingDB::GetBuildingPhoto(int buildingID) {
    return HasRow(PICTURES, buildingID, 1) ? PICTURES[buildingID - 1].photo : "unknownPhoto";
}

// Ids 1 to 4 are the FLOOR_ID constants of MapData. FLOOR_ID_NONE would come out as floor1, but
// MapData::GetTile makes no tile for such a cell.
Sprite BuildingDB::GetFloorSprite(int floorID) {
    return RowOrFirst(FLOORS, floorID, 1);
}

// The fallback is the last picture, so an id outside 1 to 6 gives wallW. No id stands for the
// absence of a wall; the fences use an empty Sprite for that.
Sprite BuildingDB::GetWallSprite(int wallID) {
    return RowOrLast(WALLS, wallID, 1);
}

// From 4 to 6 this gives 4, 5, 6. An end below the start gives an empty list.
std::vector<int> BuildingDB::generateIDs(int start, int end) {
    std::vector<int> ids;
    // The counter is wider than int because with `end` at the largest int the last step goes one
    // past it, which would overflow an int and never end the loop.
    for (long long id = start; id <= end; ++id) ids.push_back(static_cast<int>(id));
    return ids;
}

}  // namespace ember
