#include "data/pvp/PvpTarget.h"

#include <algorithm>
#include <vector>

#include "data/heroes/HeroData.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {

std::optional<PvpTarget> PvpTarget::Parse(std::string_view record) {
    constexpr std::size_t FIELDS = 14;
    const std::vector<std::string> fields = Split(record, ':');
    if (fields.size() < FIELDS) return std::nullopt;

    bool bValid = true;
    const auto require = [&bValid](auto parsed) {
        bValid = bValid && parsed;
        return parsed.value_or(0);
    };
    const PvpTarget target = {
        .targetAP = require(ParseNumber(fields[0])),
        .targetSP = require(ParseNumber(fields[1])),
        .heroID1 = std::max(1, require(ParseInt(fields[2]))),
        .heroID1Level = std::clamp(require(ParseInt(fields[3])), 1, HeroData::MAX_LEVEL),
        .heroID2 = require(ParseInt(fields[4])),
        .heroID2Level = require(ParseInt(fields[5])),
        .heroID3 = require(ParseInt(fields[6])),
        .heroID3Level = require(ParseInt(fields[7])),
        .heroID4 = require(ParseInt(fields[8])),
        .heroID4Level = require(ParseInt(fields[9])),
        .targetUsername = fields[10],
        .points = require(ParseInt(fields[11])),
        .winsAgainstTarget = require(ParseInt(fields[12])),
        .targetUserID = require(ParseInt(fields[13])),
    };
    if (!bValid) return std::nullopt;
    return target;
}

}  // namespace ember
