/*
 * Builds the stored settings of three sample games as pairs of key and text. Small formulas on ids
 * and indices take the place of random numbers, so a sample comes out the same each time.
 * EarlyGame and LateGame list the plain values and describe their camps, and AddCamp turns a camp
 * into its two entries, the record with its tiles and the table of survivors. The catalogs supply
 * the maps, buildings and ids, so the late game follows them when they change.
 */
#include "app/drive/SampleSave.h"

#include "data/camp/BuildingDB.h"
#include "data/camp/MapDB.h"
#include "data/heroes/HeroDB.h"
#include "data/items/LootDB.h"
#include "data/survivors/SurvivorData.h"
#include "data/techs/TechDB.h"
#include "data/techs/TrophyDB.h"
#include "platform/Json.h"
#include "platform/Strings.h"

namespace ember {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;
using std::to_string;

struct Camp {
    int roomID;
    int expansions;
    int populationLevel;
    int survivors;
    int survivorLevel;
    // EarlyGame leaves this out, which makes it 0.
    int buildingLevel;  ///< with 0, the ruins are left standing
};

std::string SurvivorsOf(const Camp& camp) {
    Json survivors = Json::Object();
    for (int i = 0; i < camp.survivors; ++i) {
        SurvivorData survivor;
        survivor.survivorID = to_string(camp.roomID) + ":" + to_string(i);
        // As 7 shares no factor with 120, first names repeat only after 120 survivors; last names
        // do so after 39.
        survivor.firstNameID = (i * 7 + camp.roomID) % 120;
        survivor.lastNameID = (i * 11 + camp.roomID) % 39;
        // The first survivor leads the camp and the rest cycle through classes 1 to 4, so survivor
        // 5 is back at class 1.
        survivor.classID = i == 0 ? SurvivorData::CLASS_LEADER : 1 + (i - 1) % 4;
        // Three survivors in a row share a rarity: 0 to 2 have 0, 3 to 5 have 1, and survivor 12
        // starts again at 0.
        survivor.rarity = i / 3 % 4;
        // Multiplies before it divides: a camp level of 90 gives 90, 75, 60, 45 and 30, then
        // repeats. The floor of 1 holds for low camp levels.
        survivor.level = std::max(1, camp.survivorLevel - i % 5 * camp.survivorLevel / 6);
        survivor.faceID = 1 + i % 20;
        survivor.hairID = 1 + i * 3 % 16;
        // The leader has fixed stats, and the others grow with rarity: survivor 4 has rarity 1 and
        // gets 60 food, 48 material and 100 AP.
        survivor.statFood = i == 0 ? 1 : 30 * (survivor.rarity + 1);
        survivor.statMaterial = i == 0 ? 0 : 24 * (survivor.rarity + 1);
        survivor.statAP = i == 0 ? 100 : 50 * (survivor.rarity + 1);
        survivor.statSP = survivor.statAP;
        survivors.Set(survivor.survivorID, survivor.Serialize());
    }
    return survivors.ToString();
}

// Writes the camp as fields parted by colons, the last of which holds the tiles, parted by "#"
// with ";" inside each. The survivor count has to match the table that SurvivorsOf makes from the
// same camp.
std::string RecordOf(const Camp& camp) {
    const auto& maps = MapDB::GetInstance().DATABASE;
    // Room numbers beyond the last map start over at the first.
    const MapData& map = maps[camp.roomID % maps.size()];
    // A caller may ask for more expansions than the map has, as LateGame does to get them all.
    const int expansions = std::min<int>(camp.expansions, map.expansionIDs.size());
    std::vector<std::string> tiles;
    for (int level = 0; level < expansions; ++level) {
        for (const int cell : map.expansionIDs[level]) {
            int building = map.buildingIDs[cell];
            if (BuildingDB::IsRuin(building) && camp.buildingLevel > 0) {
                // The cell number picks the replacement, so neighbouring ruins become different
                // buildings and the choice stays the same between runs.
                building = BuildingDB::constructList[cell % BuildingDB::constructList.size()];
            }
            // A tile's level is at least 1, even in a camp whose building level of 0 leaves the
            // ruins standing.
            tiles.push_back(Join({to_string(cell), to_string(map.floorIDs[cell]), to_string(building),
                                  to_string(std::max(1, camp.buildingLevel))},
                                 ";"));
        }
    }
    return Join({to_string(camp.roomID), to_string(map.mapID), to_string(expansions),
                 to_string(camp.populationLevel), to_string(camp.survivors), Join(tiles, "#")},
                ":");
}

void AddCamp(Values& values, const Camp& camp) {
    values.emplace_back("rd" + to_string(camp.roomID), RecordOf(camp));
    values.emplace_back("sd" + to_string(camp.roomID), SurvivorsOf(camp));
}

/// A stored table with an entry for every row of a catalog.
template <class Catalog, class Amount>
std::string TableOf(const Catalog& catalog, Amount amount) {
    // Amounts are stored as text, in the form of the tables written out by hand below.
    Json table = Json::Object();
    for (const auto& [id, row] : catalog) table.Set(to_string(id), to_string(amount(id, row)));
    return table.ToString();
}

Values EarlyGame() {
    Values values{{"tm", "0"}, {"ts", "12"}, {"f", "4200"},           {"m", "6500"},
                  {"qc", "1"}, {"h1", "1"},  {"hxl", R"({"1":"1"})"}, {"itd", R"({"1":"3", "101":"2"})"}};
    AddCamp(values, {.roomID = 0, .expansions = 2, .populationLevel = 4, .survivors = 4, .survivorLevel = 6});
    return values;
}

Values LateGame(bool bCrowded) {
    // Serves both the stored count under "tr" and the loop that adds the camps, which must agree.
    constexpr int CAMPS = 11;
    const std::string stock = bCrowded ? "9E+40" : "8E+13";
    Values values{
        {"tm", "0"},
        {"ts", "12"},
        {"f", stock},
        {"m", stock},
        {"lf", stock},
        {"lm", stock},
        {"qc", "4200"},
        {"sr", "9"},
        {"e", "30"},
        {"src", "2500000"},
        {"lsrc", "9000000"},
        {"h1", "78"},
        {"h2", "41"},
        {"h3", "23"},
        {"h4", "7"},
        {"tr", to_string(CAMPS)},
        {"itd", R"({"1":"9000", "2":"8000", "3":"7000", "4":"6000", "5":"5000", )"
                R"("101":"40", "102":"30", "103":"20", "104":"10"})"},
        {"hxl", TableOf(HeroDB::GetInstance().DATABASE,
                        [](int id, const auto&) { return (1 << id % 12) + id % 3; })},
        {"lq", TableOf(LootDB::GetInstance().DATABASE, [](int id, const auto&) { return 1 + id % 97; })},
        {"trl", TableOf(TrophyDB::GetInstance().DATABASE, [](int id, const auto&) { return 1 + id % 9; })},
        {"tcl", TableOf(TechDB::GetInstance().DATABASE,
                        [](int, const TechData& tech) {
                            // A tech with a cap of 4 gets 4 and one with a cap of 25 gets 10; a
                            // cap of 0 or less counts as none and also gives 10.
                            return tech.maxLevel > 0 ? std::min(tech.maxLevel, 10) : 10;
                        })},
    };
    for (int roomID = 0; roomID < CAMPS; ++roomID) {
        // Only room 0 of the crowded sample has 100 survivors; its other camps keep 50 but share
        // the higher building level.
        const int survivors = bCrowded && roomID == 0 ? 100 : 50;
        AddCamp(values, {.roomID = roomID,
                         .expansions = MapData::CELL_COUNT,
                         .populationLevel = survivors,
                         .survivors = survivors,
                         .survivorLevel = 90,
                         .buildingLevel = bCrowded ? 90 : 25});
    }
    return values;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> StoredSettingsOf(SampleSave sample) {
    return sample == SampleSave::Early ? EarlyGame() : LateGame(sample == SampleSave::Crowded);
}

}  // namespace ember
