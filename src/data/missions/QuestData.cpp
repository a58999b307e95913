/*
 * Turns attack powers into a chance of success and a monster's level.
 */
#include "data/missions/QuestData.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace ember {

int QuestData::GetSuccessChance(double playerAttackPower, double enemyPower) {
    constexpr double HOPELESS_RATIO = 3;
    // A player of 200 against 300 gets 1 - 100 / 200, or 50 percent. The floor of 1 avoids a
    // division by zero.
    const double chance = 1 - enemyPower / HOPELESS_RATIO / std::max(1.0, playerAttackPower);
    return ToInt(100 * std::clamp(chance, 0.0, 1.0));
}

double QuestData::GetMonsterLevel(double attackPower) const {
    // With 1500 per level, a power of 4000 gives 2.67, rounded up to 3.
    double level = std::max(1.0, attackPower / levelIndex);
    if (maxLevel > 0) level = std::min<double>(level, maxLevel);
    return std::ceil(level);
}

}  // namespace ember
