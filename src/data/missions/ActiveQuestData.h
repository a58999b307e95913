#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/MathLibrary.h"

namespace ember {

class FieldImage;

/// What a mission won: quantities by loot id or by one of LootData's reward keys, highest key first.
using RewardList = std::map<int, double, ReverseComparer<int>>;

/// A mission under way.
struct ActiveQuestData {
    int questID = 0;
    double attackPower = 0;  ///< The monster's.
    int successChance = 0;   ///< Whole percent; a video boost can lift it above 100.
    double timeEnd = 0;

    /// Nothing when the record is malformed or names no mission of the catalog.
    static std::optional<ActiveQuestData> Parse(std::string_view serialData);
    std::string Serialize() const;
    /// Every field that Serialize reads, for telling cheaply whether the record would be written otherwise.
    void AddSavedFields(FieldImage& image) const;

    bool RollForSuccess() const;
    /// Rolls the rewards of a won mission, credits them to the player and lists them.
    void GenerateRewards(RewardList& rewards, double monsterPower, int classType) const;

    /// Credits one reward, with the player's bonuses, and lists what was credited.
    static void AddToRewardList(RewardList& rewards, int lootID, double qty);
    /// The reward key of a class's tech plans; -1 draws a class.
    static int GetClassXP(int classType);
    static double GetTechPlanBonusFromHeroes(int heroPowerID);

    bool operator==(const ActiveQuestData&) const = default;
};

}  // namespace ember
