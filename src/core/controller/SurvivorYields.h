#pragma once

#include <map>
#include <utility>

namespace ember {

class RoomData;
class SurvivorData;
struct PlayerState;

/// Adds perks, loot and inventions to what a survivor yields in a camp. It remembers each class's bonuses, so
/// it must not outlive a change to the loot or the inventions.
class SurvivorYields {
public:
    enum class Stat { FoodPerTap, FoodPerMinute, MaterialsPerMinute, AttackPower, SpyPower };

    explicit SurvivorYields(const PlayerState& state) : state_(state) {}

    double Of(const SurvivorData& survivor, const RoomData& room, Stat stat) const;

private:
    struct ClassBonus {
        double flatLoot = 0;
        double percentLoot = 0;
        double inventions = 0;
    };

    ClassBonus SumBonuses(int classID, Stat stat) const;

    const PlayerState& state_;
    mutable std::map<std::pair<int, Stat>, ClassBonus> bonuses_;
};

}  // namespace ember
