/*
 * Splits a record at its colons into a goal and rewards, and each reward at its hash signs into
 * three numbers.
 */
#include "pvp/lists/RewardRecord.h"

#include "data/RecordFields.h"

namespace ember {

std::optional<RewardRecord> RewardRecord::Parse(std::string_view record) {
    RecordFields fields(record, ':');
    RewardRecord parsed{.goal = fields.Int(), .rewards = {}};
    if (fields.IsBroken() || !fields.HasMore()) return std::nullopt;

    for (protocol::Reward& reward : parsed.rewards) {
        // Fewer rewards than MAX_REWARDS are fine, and the rest keep their defaults. Fields after
        // the last slot are not read.
        if (!fields.HasMore()) break;
        RecordFields parts(fields.Text(), '#');
        // Braces evaluate their initializers from left to right, so the three reads follow the
        // order in the text.
        reward = {.code = parts.Int(), .quantity = parts.Int(), .counter = parts.Int()};
        if (parts.IsBroken()) return std::nullopt;
    }
    return parsed;
}

const char* KindOfReward(int rewardID) {
    switch (rewardID) {
        case protocol::REWARD_FP: return "Friend points";
        case protocol::REWARD_ELITE_TOKENS: return "Elite tokens";
        case protocol::REWARD_SUPER_TOKENS: return "Super tokens";
        case protocol::REWARD_GEMS: return "Gems";
        case protocol::REWARD_HERO_ID: return "Hero";
        default: return "";
    }
}

}  // namespace ember
