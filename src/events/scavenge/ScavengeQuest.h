#pragma once

#include <array>
#include <optional>

#include "data/protocol/Reward.h"

namespace ember {

class Json;

/// One link of the scavenge event's chain.
struct ScavengeQuest {
    static constexpr std::size_t TASK_COUNT = 3;

    struct Task {
        int type = 0;
        int reqQty = 0;
    };

    std::array<Task, TASK_COUNT> tasks;
    protocol::Reward reward;

    /// Quest `number`, from 1, of the server's table. Nothing when it is missing or malformed.
    static std::optional<ScavengeQuest> Read(const Json& table, int number);
};

}  // namespace ember
