#include "events/questmap/QuestMapBoard.h"

namespace ember::QuestMapBoard {
namespace {

// The picture's own coordinates: x from its left edge, y down from its top. A line is one stretch of the road
// and the bend after it.
// clang-format off
constexpr std::array<Vec2, LAST_NODE> CENTRES = {{
    {120, 155}, {220, 143}, {320, 126}, {420, 131}, {520, 149}, {582, 208},
    {520, 290}, {420, 274}, {320, 261}, {220, 271}, {120, 289}, {58, 344},
    {120, 418}, {220, 400}, {320, 400}, {420, 418}, {520, 427}, {582, 480},
    {520, 559}, {420, 560}, {320, 543}, {220, 533}, {120, 546}, {58, 616},
    {120, 675}, {220, 670}, {320, 687}, {420, 699}, {520, 688}, {582, 752},
    {520, 816}, {420, 833}, {320, 830}, {220, 812}, {120, 806}, {58, 888},
    {120, 941}, {220, 955}, {320, 970}, {420, 964}, {520, 945}, {582, 1024},
    {520, 1077}, {420, 1092}, {320, 1106}, {220, 1099}, {120, 1081}, {58, 1160},
    {120, 1224}, {220, 1241}, {320, 1238}, {420, 1220}, {520, 1214}, {582, 1296},
    {520, 1355}, {420, 1350}, {320, 1367}, {220, 1379}, {120, 1368}, {58, 1432},
    {120, 1511}, {220, 1513}, {320, 1495}, {420, 1485}, {520, 1498}, {582, 1568},
    {520, 1642}, {420, 1624}, {320, 1624}, {220, 1642}, {120, 1651},
}};
// clang-format on

struct Stretch {
    int lastNode;
    float scroll;
};

constexpr Stretch STRETCHES[] = {{20, 1}, {30, 0.8f}, {35, 0.6f}, {45, 0.4f}, {50, 0.3f}};

}  // namespace

Vec2 PositionOf(int node) {
    const Vec2 centre = CENTRES.at(static_cast<std::size_t>(node - 1));
    return {centre.x - SIZE.x / 2, -centre.y};
}

float ScrollFor(int node) {
    for (const auto& [lastNode, scroll] : STRETCHES) {
        if (node <= lastNode) return scroll;
    }
    return 0;
}

}  // namespace ember::QuestMapBoard
