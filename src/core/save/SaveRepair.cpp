/*
 * Recovers a stored game from damaged text in two stages. ReadObject and ReadRoom take what they
 * can from single texts, while IsWholeObject and HoldsAllOf tell whether something was lost on the
 * way. MakeConsistent then settles what the separate keys say of one another, so it needs the
 * camps and survivors to be read already.
 */
#include "core/save/SaveRepair.h"

#include <algorithm>

#include "core/PlayerState.h"
#include "data/camp/MapDB.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember::SaveRepair {
namespace {

/// The places in a camp's record.
enum RoomField { ROOM_ID, MAP_ID, EXPANSION_LEVEL, POPULATION_LEVEL, AUTO_INC, TILES, ROOM_FIELDS };

constexpr int FIRST_MAP_ID = 1;
/// Beyond any game, and far enough from the end of int to count on from.
constexpr int MAX_COUNT = 1'000'000'000;

// A text that is no number becomes the lowest value: for a range of 1 to 4, "x" gives "1" and "9"
// gives "4". The highest must not lie below the lowest, or std::clamp is undefined.
void HoldTo(std::string& field, int min, int max) {
    field = std::to_string(std::clamp(ParseInt(field).value_or(min), min, max));
}

/// The number after the ":" of a survivor's id.
int RunningNumber(std::string_view survivorID) {
    // "3:17" gives 17. Without a colon, npos + 1 wraps to 0 and the whole id is parsed.
    return std::min(ParseInt(survivorID.substr(survivorID.find(':') + 1)).value_or(0), MAX_COUNT);
}

}  // namespace

Json ReadObject(const std::string& text) {
    if (IsWholeObject(text)) return Json::ParseObject(text);
    // The member after the last comma may be incomplete, so it is dropped: {"a":"1","b":"2 becomes
    // {"a":"1"}. Without a comma the text only gains a closing brace.
    return Json::ParseObject(text.substr(0, text.rfind(',')) + "}");
}

bool IsWholeObject(const std::string& text) {
    return Trim(text).ends_with('}') && Json::ParseObject(text);
}

std::optional<RoomData> ReadRoom(int roomID, const std::string& text) {
    std::vector<std::string> fields = Split(text, ':');
    if (fields.size() < ROOM_FIELDS) return std::nullopt;

    const MapDB& maps = MapDB::GetInstance();
    int mapID = ParseInt(fields[MAP_ID]).value_or(FIRST_MAP_ID);
    if (!maps.GetMapData(mapID)) mapID = FIRST_MAP_ID;
    fields[ROOM_ID] = std::to_string(roomID);
    fields[MAP_ID] = std::to_string(mapID);
    HoldTo(fields[EXPANSION_LEVEL], 1, static_cast<int>(maps.GetMapData(mapID)->GetExpansionIDs().size()));
    HoldTo(fields[POPULATION_LEVEL], 1, MAX_COUNT);
    HoldTo(fields[AUTO_INC], 0, MAX_COUNT);
    return RoomData::Parse(Join(fields, ":"));
}

bool HoldsAllOf(const RoomData& room, const std::string& text) {
    const std::vector<std::string> stored = Split(text, ':');
    const std::vector<std::string> kept = Split(room.Serialize(), ':');
    // The sizes are compared first so that std::equal stays within the stored fields. Those before
    // the tiles must match to the letter, so a map or level that ReadRoom replaced shows here.
    if (stored.size() != kept.size() || !std::equal(kept.begin(), kept.begin() + TILES, stored.begin()))
        return false;

    // The camp may hold more tiles than its record did: one that was never shown is stored without any.
    const std::vector<std::string> keptTiles = Split(kept[TILES], '#');
    return std::ranges::all_of(Split(stored[TILES], '#'), [&](const std::string& tile) {
        return tile.empty() || std::ranges::count(keptTiles, tile) > 0;
    });
}

bool MakeConsistent(PlayerState& state) {
    const auto isLost = [&](int roomID) { return !state.allRoomData.contains(roomID); };
    const bool bCurrentLost = isLost(state.currentRoomID);
    if (bCurrentLost) state.currentRoomID = 0;

    std::erase_if(state.roomSurvivors, [&](const auto& entry) { return isLost(entry.first); });
    // This has to come before the loop below, where at() would throw for a camp that is gone.
    const auto homeless = std::erase_if(state.survivorData,
                                        [&](const auto& entry) { return isLost(entry.second.GetRoomID()); });

    for (const auto& [survivorID, survivor] : state.survivorData) {
        int& next = state.allRoomData.at(survivor.GetRoomID()).autoInc;
        // For survivor "3:17" a counter of 12 rises to 18, while one of 20 stays as it is.
        next = std::max(next, RunningNumber(survivorID) + 1);
    }
    return bCurrentLost || homeless > 0;
}

}  // namespace ember::SaveRepair
