#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/heroes/HeroData.h"
#include "data/protocol/Reward.h"

namespace ember {

/// The player's four team positions. Only the ids are stored: Recalculate after changing one.
class TeamData {
public:
    /// Positions are numbered from 1.
    static constexpr int POSITIONS = 4;

    static constexpr int PVP_REWARD_FP = protocol::REWARD_FP;
    static constexpr int PVP_REWARD_ELITE_TOKENS = protocol::REWARD_ELITE_TOKENS;
    static constexpr int PVP_REWARD_SUPER_TOKENS = protocol::REWARD_SUPER_TOKENS;
    static constexpr int PVP_REWARD_GEMS = protocol::REWARD_GEMS;
    static constexpr int PVP_REWARD_HERO_ID = protocol::REWARD_HERO_ID;

    // 0 or less is an empty position.
    int heroID1 = 0;
    int heroID2 = 0;
    int heroID3 = 0;
    int heroID4 = 0;

    int totalNeutralHeroes = 0;
    int totalGoodHeroes = 0;
    int totalEvilHeroes = 0;
    double baseAPMultiplier = 0;  ///< The attack power that the whole team adds: 1.5 is +150 %.

    std::array<int, POSITIONS> GetHeroIDs() const { return {heroID1, heroID2, heroID3, heroID4}; }
    /// Puts a hero, or nobody, at a position from 1 to 4.
    void SetHeroID(int position, int heroID);
    /// The hero at position 1. Nobody duels without one, so the first hero steps in if it is empty.
    int EnsureLeadHero() { return heroID1 = std::max(heroID1, 1); }
    /// The first position that holds the hero; 0 when none does.
    int GetTeamPosition(int heroID) const;
    /// Each position's hero and level, as the server is told: "59:3:0:0:16:12:0:0".
    std::string GetHeroIDString() const;

    void Recalculate();
    double GetTeamAttackPowerMultiplier() const { return baseAPMultiplier; }
    bool HasPower(int powerID) const;
    /// Summed over the members that have the power.
    double GetPowerValue(int powerID) const;

    static std::string GetPvpTierTitle(int tier);
    /// The reward bracket of a leaderboard rank.
    static std::string GetPvpLeaderboardTitle(int rank);

private:
    struct Member {
        int powerID;
        double powerValue;
    };

    void CheckAlignment(const HeroData& heroData);

    std::vector<Member> members_;  ///< The filled positions, as of the last Recalculate.
};

}  // namespace ember
