#pragma once

#include <optional>
#include <string>

#include "data/camp/RoomData.h"
#include "platform/Json.h"

namespace ember {

struct PlayerState;

/// Gets as much as can be had out of a damaged save.
namespace SaveRepair {

/// The members of a stored object; of one that was cut off, those before the cut.
Json ReadObject(const std::string& text);
bool IsWholeObject(const std::string& text);

/// The camp stored under a number, with its map and its levels held to their ranges. None for a text that is
/// no camp's record at all.
std::optional<RoomData> ReadRoom(int roomID, const std::string& text);
/// Whether nothing of a record was changed or skipped in reading it.
bool HoldsAllOf(const RoomData& room, const std::string& text);

/// Mends what one key says of another: the current camp, survivors without a camp, and the ids that a camp
/// will hand out. True when something had to go.
bool MakeConsistent(PlayerState& state);

}  // namespace SaveRepair
}  // namespace ember
