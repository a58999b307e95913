#pragma once

#include <string>

namespace ember {

/// One kind of mission.
struct QuestData {
    static constexpr int RARITY_COMMON = 0;
    static constexpr int RARITY_UNCOMMON = 1;
    static constexpr int RARITY_MIDBOSS = 2;
    static constexpr int RARITY_BOSS = 3;
    static constexpr int RARITY_EVENT = 10;

    int questID = 0;
    std::string name;
    int classType = 0;
    int rarity = RARITY_COMMON;
    double energyCost = 0;      ///< Gas.
    double reqAttackPower = 0;  ///< The least for which it is offered.
    double duration = 0;        ///< Seconds.
    int levelIndex = 1;         ///< Monster power per monster level.
    int maxLevel = 0;           ///< 0 for no limit.

    /// In whole percent.
    static int GetSuccessChance(double playerAttackPower, double enemyPower);
    /// A whole number from 1 up.
    double GetMonsterLevel(double attackPower) const;
};

}  // namespace ember
