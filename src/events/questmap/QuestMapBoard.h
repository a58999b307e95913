#pragma once

#include "data/protocol/Events.h"
#include "platform/Geometry.h"

/// Where things lie on the picture questMapBoard. Nodes are numbered from 1.
namespace ember::QuestMapBoard {

inline constexpr Vec2 SIZE{640, 1760};
/// The finish, from which the marker returns to node 1.
inline constexpr int LAST_NODE = protocol::MAX_NODES + 1;

constexpr int NodeAfter(int nodesCleared) {
    return nodesCleared % protocol::MAX_NODES + 1;
}

constexpr bool EndsLap(int nodesCleared) {
    return nodesCleared > 0 && NodeAfter(nodesCleared) == 1;
}

/// Every fifth step ends on a blue node, except the one that ends a lap.
constexpr bool EndsOnBlue(int nodesCleared) {
    return nodesCleared % 5 == 0 && NodeAfter(nodesCleared) != 1;
}

/// From the middle of the board's upper edge.
Vec2 PositionOf(int node);
/// The scroll position, 1 at the top, at which a node is in view.
float ScrollFor(int node);

}  // namespace ember::QuestMapBoard
