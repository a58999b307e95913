#pragma once

#include <optional>
#include <vector>

namespace ember {

class Json;

/// The point thresholds of a season or an event, which sort players into tiers.
struct PvpTiers {
    std::vector<int> thresholds;

    /// Reads the members "r0", "r1", ... Nothing when one is missing or no whole number.
    static std::optional<PvpTiers> Parse(const Json& progressRanks);

    /// From 1 up to the number of thresholds.
    int GetTier(int points) const;
    /// How full the tier's bar is drawn, up to 1. It never looks empty.
    float GetBarFill(int points) const;

private:
    int CountReached(int points) const;
};

}  // namespace ember
