#pragma once

#include <string>

namespace ember {

struct TechData;

/// Where the player stands with one tech, at the moment this is made.
struct TechProgress {
    const TechData& data;
    const int level;
    const double cost;  ///< of the next level
    const double plans;
    const bool bLocked;

    explicit TechProgress(int techID);

    static double PlansOf(int classType);

    bool IsMaxed() const;
    bool CanResearch() const { return !bLocked && !IsMaxed() && plans >= cost; }
    /// Its first level is within reach, which earns it a badge.
    bool IsNew() const { return level == 0 && CanResearch(); }

    std::string LevelText() const;
    std::string CostText() const;
    /// "Lv.5 CITY PLANNING I". Only for a tech that has a prerequisite.
    std::string RequirementText() const;
};

}  // namespace ember
