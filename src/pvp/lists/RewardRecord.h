#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/protocol/Reward.h"

namespace ember {

/// A milestone or a rank bracket with its rewards. "2500:4#50#0:5#1#17" is 2,500 points for 50 gems and
/// hero 17.
struct RewardRecord {
    static constexpr int MAX_REWARDS = 4;

    int goal = 0;  ///< points, or a rank
    std::array<protocol::Reward, MAX_REWARDS> rewards;

    /// Nothing when the record is malformed or has no reward.
    static std::optional<RewardRecord> Parse(std::string_view record);
};

/// The caption of a reward's picture; empty for an unknown code.
const char* KindOfReward(int rewardID);

}  // namespace ember
