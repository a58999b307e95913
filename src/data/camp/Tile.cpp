/*
 * Keeps one camp cell's floor, building, timer, tints and walking figures in step, and turns a
 * claimed cell into a text record and back. The setters here store their value, refresh the layer
 * it belongs to and then report through Tell to whoever listens on onChanged. SetState does the
 * most: it replaces the figures when the state changes and lays the timer's tint over the state's
 * own. Parse checks a whole record before it touches a tile, then applies it through the same
 * setters. Serialize, AddSavedFields and Parse share one set of fields and have to be changed
 * together.
 */
#include "data/camp/Tile.h"

#include <array>
#include <utility>

#include "data/FieldImage.h"
#include "data/RecordFields.h"
#include "data/camp/BuildingDB.h"
#include "data/camp/MapData.h"

namespace ember {
namespace {

// Parse splits at the same character that Serialize writes, so changing it makes records written
// before unreadable.
constexpr char SEPARATOR = ';';

// One spot on the tile where a figure may stand. PLACES has as many entries as Tile::people, and
// SpawnPeople uses one index for both, so the two sizes must stay equal.
struct Place {
    int emptyUpTo;  ///< The place stays empty on a roll of 0 to 100 up to this.
    bool bIdle;
};
// Each place has its own roll, and a place is filled only by a roll above its limit. Rolls of 40,
// 50 and 90 fill the first and the third: 40 is above 35 and 90 above 70, but 50 is not above 50.
// The middle figure is the one that stands idle.
constexpr std::array<Place, 3> PLACES{{{35, false}, {50, true}, {70, false}}};

bool IsBuildingOrNone(int buildingID) {
    // 0 means no building and is valid without a lookup. Any other ID needs an entry in the
    // database, whose pointer turns into true here.
    return buildingID == 0 || BuildingDB::GetInstance().GetBuildingData(buildingID);
}

/// A tile without a floor would write no record, and its cell would fall back to the map at the next load.
bool IsFloor(int floorID) {
    // Both ends count as floors. The check relies on the floor IDs running from the first to the
    // last without foreign ones between, so a new floor kind must lie inside this range or move
    // one of its ends.
    return floorID >= MapData::FLOOR_ID_PAVEMENT && floorID <= MapData::FLOOR_ID_CROSS_STREET;
}

}  // namespace

// Goes through the setters so that the sprites match the IDs from the start. Nobody can have
// subscribed to onChanged yet, so these changes go unheard, and a view has to read the layers
// itself when it attaches. The tile starts as unknown, without figures, and gets its state's tint
// at the first SetState.
Tile::Tile(int cell, int floorKind, int buildingKind) : cellID(cell) {
    SetFloorID(floorKind);
    SetBuildingID(buildingKind);
}

Tile::~Tile() {
    // The handles expire before the listener is told, so that nothing it does in reply can reach
    // the dying tile through one. The members still exist while this body runs, which is why
    // onChanged can be called here at all.
    ExpireHandles();
    Tell(Change::Destroyed);
}

void Tile::Tell(Change change) const {
    // A tile without a listener is normal, and calling an empty std::function would throw.
    if (onChanged) onChanged(change);
}

void Tile::SetFloorID(int id) {
    floorID = id;
    floor.sprite = BuildingDB::GetFloorSprite(id);
    Tell(Change::Look);
}

void Tile::SetBuildingID(int id) {
    buildingID = id;
    // No building means an empty sprite, which hides the layer. Without this the old building
    // would stay in the picture after it is removed.
    building.sprite = id == 0 ? Sprite() : BuildingDB::GetBuildingSprite(id);
    Tell(Change::Look);
}

// Compares the due time with the clock at the moment of the call. A timer due exactly now counts
// as finished, because only a later time is still running. Nothing calls this again when the time
// passes, so the tint changes with the next setter that uses it.
Color Tile::TimerTint(Color running) const {
    return buildingEndTime > MathLibrary::GetNowInSeconds() ? running : COLOR_CONSTRUCTION_COMPLETED;
}

void Tile::SetBuildingEndTime(double endTime) {
    buildingEndTime = endTime;
    // Any timer is first taken for an upgrade. For a construction, SetBuildingIDReplace is called
    // after this and puts its own colour on top.
    building.tint = endTime == 0 ? COLOR_CLAIMED : TimerTint(COLOR_UPGRADING);
    Tell(Change::Look);
}

// Reads buildingEndTime to pick the tint, so the end time has to be set before this is called with
// a building.
void Tile::SetBuildingIDReplace(int id) {
    buildingIDReplace = id;
    building.tint = id == 0 ? COLOR_CLAIMED : TimerTint(COLOR_CONSTRUCTION);
    Tell(Change::Look);
}

// Sets the state along with everything that follows from it. Calling it again with the same state
// keeps the figures but works out the tints anew, which also brings the tint of a timer up to
// date.
void Tile::SetState(int newState) {
    // Figures go only when the state really differs. That also lowers bSpawnedPeople, without
    // which the SpawnPeople call below would do nothing and zombies would stay on a freshly
    // claimed tile.
    if (newState != state) RemovePeople();
    state = newState;
    switch (state) {
        case STATE_CLAIMED: floor.tint = building.tint = COLOR_CLAIMED; break;
        case STATE_VISIBLE: floor.tint = building.tint = COLOR_VISIBLE; break;
        case STATE_UNKNOWN: floor.tint = building.tint = COLOR_UNKNOWN; break;
        // A value outside the three states keeps the tints it finds.
        default: break;
    }
    // This must come after the new state is stored, because PatternFor asks IsClaimed to choose
    // between zombies and residents.
    SpawnPeople();
    // The timer's tint goes on last, as the switch has just painted the building in the colour of
    // the state. The replacement is tested first because a construction has an end time as well,
    // and would otherwise be shown as an upgrade. The floor keeps the tint of the state.
    if (buildingIDReplace != 0) {
        building.tint = TimerTint(COLOR_CONSTRUCTION);
    } else if (buildingEndTime != 0) {
        building.tint = TimerTint(COLOR_UPGRADING);
    }
    Tell(Change::Look);
}

void Tile::SetTopWallSprite(Sprite sprite) {
    wallTop.sprite = std::move(sprite);
    Tell(Change::Look);
}

void Tile::SetBotWallSprite(Sprite sprite) {
    wallBot.sprite = std::move(sprite);
    Tell(Change::Look);
}

// Picks how a figure moves. On an unclaimed tile each one is a wandering zombie, even in the idle
// place. On a claimed tile the first variant is for tiles with a building and the second for empty
// ones.
int Tile::PatternFor(bool bIdle) const {
    if (!IsClaimed()) return AiPatterns::AI_PATTERN_ZOMBIE_WANDER;
    if (buildingID != 0) return bIdle ? AiPatterns::AI_PATTERN_IDLE_1 : AiPatterns::AI_PATTERN_WANDER_1;
    return bIdle ? AiPatterns::AI_PATTERN_IDLE_2 : AiPatterns::AI_PATTERN_WANDER_2;
}

void Tile::SpawnPeople() {
    // Marks the tile as rolled and leaves if it already was. The mark is set even when all three
    // rolls leave their places empty, so a tile that came out empty is not rolled again until
    // RemovePeople clears it.
    if (std::exchange(bSpawnedPeople, true)) return;
    for (std::size_t i = 0; i < PLACES.size(); ++i) {
        // The pattern is fixed at this moment. A building set later does not change the figures
        // already here.
        if (MathLibrary::Randomize(0, 100) > PLACES[i].emptyUpTo) people[i] = PatternFor(PLACES[i].bIdle);
    }
    Tell(Change::People);
}

// Empties the three places and allows SpawnPeople to roll again. Clearing the places matters as
// much as the flag, since SpawnPeople writes only to the places it fills and would leave old
// figures in the others.
void Tile::RemovePeople() {
    people = {};
    bSpawnedPeople = false;
    Tell(Change::People);
}

// Writes cell, floor, building and level, then the replacement and the end time if a timer is set.
// Cell 8 with floor 2, building 5 and level 3 gives "8;2;5;3". With a timer for building 6 due at
// 900 it gives "8;2;5;3;6;900". The order is the one in which Parse reads.
std::string Tile::Serialize() const {
    if (!IsClaimed() || floorID == 0) return "";
    std::string record = std::to_string(cellID);
    for (const int field : {floorID, buildingID, buildingLevel}) record += SEPARATOR + std::to_string(field);
    // The last two fields are written together or not at all. Parse takes anything after the level
    // as the sign of a timer and then expects both.
    if (buildingEndTime > 0) {
        record += SEPARATOR + std::to_string(buildingIDReplace) + SEPARATOR + NumberText(buildingEndTime);
    }
    return record;
}

// The state is not part of the record, but it decides whether there is one, so it belongs in the
// image. A field added to Serialize must be added here too, or a change to it alone would go
// unnoticed. The end time stands apart because it is a double and the array holds ints.
void Tile::AddSavedFields(FieldImage& image) const {
    const std::array numbers{state, floorID, cellID, buildingID, buildingLevel, buildingIDReplace};
    image << std::span<const int>(numbers) << buildingEndTime;
}

// Reads everything into locals first and touches the tile only after all checks have passed, which
// is how a broken record leaves no trace. The table is searched but not added to.
bool Tile::Parse(TileTable& tiles, std::string_view data) {
    // An empty record is what Serialize gives for a tile with nothing to save, so it counts as
    // success.
    if (data.empty()) return true;
    RecordFields fields(data, SEPARATOR);
    const int cell = fields.Int();
    const int floorKind = fields.Int();
    const int buildingKind = fields.Int();
    const int level = fields.Count();
    // Tells the two lengths of record apart: four fields without a timer, six with one. Without
    // one, the replacement stays 0 and passes the building check below.
    const bool bTimer = fields.HasMore();
    const int replacement = bTimer ? fields.Int() : 0;
    const double endTime = bTimer ? fields.Number() : 0;
    // One check after all the reads covers every field. The IDs are tested separately, as a number
    // can be well formed and still name no floor or building.
    if (fields.IsBroken() || !IsFloor(floorKind) || !IsBuildingOrNone(buildingKind) ||
        !IsBuildingOrNone(replacement)) {
        return false;
    }

    const auto found = tiles.find(cell);
    // A record for a cell this camp does not have is skipped and is not an error, so the caller
    // can go on with the next one.
    if (found == tiles.end()) return true;
    Tile& tile = found->second;
    tile.SetFloorID(floorKind);
    tile.SetBuildingID(buildingKind);
    // A negative level would take storage away, and the stocks with it.
    tile.SetBuildingLevel(level < 0 ? 1 : level);
    if (bTimer) {
        // The end time goes in first. SetBuildingIDReplace compares it with the clock to tint a
        // construction, and in the other order SetBuildingEndTime would paint the upgrade colour
        // over it.
        tile.SetBuildingEndTime(endTime);
        tile.SetBuildingIDReplace(replacement);
    }
    return true;
}

}  // namespace ember
