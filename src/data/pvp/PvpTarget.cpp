/*
 * Turns one colon-separated record into an opponent, or into nothing if the reader ends up broken.
 */
#include "data/pvp/PvpTarget.h"

#include <algorithm>

#include "data/RecordFields.h"
#include "data/heroes/HeroData.h"

namespace ember {

std::optional<PvpTarget> PvpTarget::Parse(std::string_view record) {
    RecordFields fields(record, ':');
    // Braced initialisers are evaluated in order, so each call takes the next field, and the
    // members' order is the record's. A first hero id of 0 becomes 1.
    PvpTarget target = {
        .targetAP = fields.Number(),
        .targetSP = fields.Number(),
        .heroID1 = std::max(1, fields.Int()),
        .heroID1Level = std::clamp(fields.Int(), 1, HeroData::MAX_LEVEL),
        .heroID2 = fields.Int(),
        .heroID2Level = fields.Int(),
        .heroID3 = fields.Int(),
        .heroID3Level = fields.Int(),
        .heroID4 = fields.Int(),
        .heroID4Level = fields.Int(),
        .targetUsername = fields.Text(),
        .points = fields.Int(),
        .winsAgainstTarget = fields.Int(),
        .targetUserID = fields.Int(),
    };
    if (fields.IsBroken()) return std::nullopt;
    return target;
}

}  // namespace ember
