/*
 * Gives the titles for a tier and for a leaderboard rank, each from its own table. A tier is a
 * direct index, while a rank is matched to the first bracket that reaches far enough. Values past
 * the end of either table still get a title.
 */
#include <cstdint>
#include <iterator>

#include "data/Rows.h"
#include "data/heroes/TeamData.h"

namespace ember {

namespace {

constexpr const char* TIER_TITLES[] = {
    "Runt Tier",       "Punk Tier",     "Bully Tier",    "Initiate Tier",  "Tinkerer Tier",
    "Hunter Tier",     "Marksman Tier", "Scrapper Tier", "Expert Tier",    "Rogue Tier",
    "Warrior Tier",    "Assassin Tier", "Titan Tier",    "Sage Tier",      "Veteran Tier",
    "Monarch Tier",    "Tyrant Tier",   "Defiler Tier",  "Duke Tier",      "Warlord Tier",
    "Exalted Tier",    "Savior Tier",   "Supreme Tier",  "Destroyer Tier", "Annihilator Tier",
    "Mastermind Tier", "Overlord Tier", "Ultimate Tier",
};

struct Bracket {
    int lastRank;
    const char* title;
};

// clang-format off
constexpr Bracket BRACKETS[] = {
  // up to  title
    {1,     "Paragon Rewards"},
    {3,     "Champion Rewards"},
    {10,    "Master Rewards"},
    {25,    "Duke Rewards"},
    {50,    "Elite Rewards"},
    {150,   "Warrior Rewards"},
    {300,   "Rogue Rewards"},
    {500,   "Scrapper Rewards"},
    {1000,  "Marksman Rewards"},
    {2500,  "Hunter Rewards"},
    {5000,  "Tinkerer Rewards"},
};
// clang-format on

}  // namespace

std::string TeamData::GetPvpTierTitle(int tier) {
    // The last index is 27, so tier 28 becomes "EX Tier 1". The 64-bit type keeps the subtraction
    // below from overflowing.
    constexpr std::int64_t LAST_NAMED_TIER = std::ssize(TIER_TITLES) - 1;
    if (HasRow(TIER_TITLES, tier)) return TIER_TITLES[tier];
    return "EX Tier " + std::to_string(tier - LAST_NAMED_TIER);
}

std::string TeamData::GetPvpLeaderboardTitle(int rank) {
    // Needs the brackets in ascending order: rank 4 passes 1 and 3 and stops at 10, "Master
    // Rewards". Ranks beyond 5000 fall through.
    for (const Bracket& bracket : BRACKETS) {
        if (rank <= bracket.lastRank) return bracket.title;
    }
    return "Runt Rewards";
}

}  // namespace ember
