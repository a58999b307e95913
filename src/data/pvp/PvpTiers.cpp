/*
 * Sorts points into tiers by counting the thresholds reached, a count that both the tier and its
 * bar build on.
 */
#include "data/pvp/PvpTiers.h"

#include <algorithm>
#include <string>

#include "platform/Json.h"

namespace ember {

std::optional<PvpTiers> PvpTiers::Parse(const Json& progressRanks) {
    PvpTiers tiers;
    for (std::size_t i = 0; i < progressRanks.Count(); ++i) {
        const std::optional<int> threshold = progressRanks["r" + std::to_string(i)].TryInt();
        if (!threshold) return std::nullopt;
        tiers.thresholds.push_back(*threshold);
    }
    return tiers;
}

int PvpTiers::CountReached(int points) const {
    // Stops at the first threshold above the points, so the list must ascend. With 100, 300 and
    // 600, 300 points reach two.
    const auto next =
        std::ranges::find_if(thresholds, [points](int threshold) { return points < threshold; });
    return static_cast<int>(next - thresholds.begin());
}

int PvpTiers::GetTier(int points) const {
    const int topTier = std::max(1, static_cast<int>(thresholds.size()));
    // There, 300 points give tier 3, and 700 stay at 3 because of the cap. An empty list gives 1.
    return std::min(CountReached(points) + 1, topTier);
}

float PvpTiers::GetBarFill(int points) const {
    constexpr double SPAN_PAST_THE_TOP = 1000;
    constexpr double LEAST_FILL = 0.35;

    const int reached = CountReached(points);
    const double start = reached == 0 ? 0 : thresholds[reached - 1];
    const double span = reached < std::ssize(thresholds) ? thresholds[reached] - start : SPAN_PAST_THE_TOP;
    // 200 points fill (200 - 100) / 200, or half.
    const double fill = span > 0 ? (points - start) / span : 0;
    return static_cast<float>(std::clamp(fill, LEAST_FILL, 1.0));
}

}  // namespace ember
