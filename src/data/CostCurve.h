#pragma once

#include <algorithm>
#include <cmath>

namespace ember {

/// How every price grows with a level: by a flat step at first, by a power once that overtakes it.
struct CostCurve {
    double base = 0;
    double growthPow = 0;
    double growthFlat = 0;

    double At(double level) const {
        const double steps = std::max(0.0, level - 1);
        return std::max(0.0,
                        std::ceil(std::max(base * std::pow(growthPow, steps), base + growthFlat * steps)));
    }

    /// The price of `count` successive levels, the first of them priced at `level`.
    double Sum(double level, int count) const {
        double sum = 0;
        for (int i = 0; i < count && std::isfinite(sum); ++i) sum += At(level + i);
        return sum;
    }
};

/// Prices rise from camp to camp by a multiplier, which itself steps up at camps 3 and 5.
struct CampCostScale {
    double multiplier;
    double multiplierAt3Camps;
    double multiplierAt5Camps;

    double Multiplier(int roomID) const {
        return roomID >= 5 ? multiplierAt5Camps : roomID >= 3 ? multiplierAt3Camps : multiplier;
    }
    double Factor(int roomID) const { return roomID < 1 ? 1 : std::pow(Multiplier(roomID), roomID); }
};

/// The curve on loose numbers. Each priced record offers it as its `GetCostValue`.
inline double CostAtLevel(double baseValue, double growthPow, double growthFlat, double level) {
    return CostCurve{baseValue, growthPow, growthFlat}.At(level);
}

/// A value that grows by a flat step with each level after the first, and is never below 0.
inline double ValueAtLevel(double baseValue, double growthFlat, double level) {
    return std::max(0.0, baseValue + growthFlat * std::max(0.0, level - 1));
}

inline double WholeValueAtLevel(double baseValue, double growthFlat, double level) {
    return std::ceil(ValueAtLevel(baseValue, growthFlat, level));
}

}  // namespace ember
