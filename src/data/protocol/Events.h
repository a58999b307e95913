#pragma once

#include <array>

namespace ember::protocol {

/// The nodes in one lap of the quest map.
inline constexpr int MAX_NODES = 70;
inline constexpr int COST_PER_MOVE_INCREMENT = 5;

/// The move tokens that the next step costs. The price rises along a lap and falls back at its end.
constexpr int MoveCost(int nodesCleared) {
    return (nodesCleared % MAX_NODES + 1) * COST_PER_MOVE_INCREMENT;
}

/// A mini event's kind is its id modulo the number of kinds.
enum MiniEventType : int {
    MINI_EVENT_TYPE_GET_HEROES,
    MINI_EVENT_TYPE_MISSIONS,
    MINI_EVENT_TYPE_TOOLS,
    MINI_EVENT_TYPE_BUILDERS,
    MINI_EVENT_TYPE_RADIO_CALLS,
    MINI_EVENT_KINDS
};
/// The last one completes the event.
inline constexpr std::array MINI_EVENT_MILESTONES = {1000, 2500, 5000};

}  // namespace ember::protocol
