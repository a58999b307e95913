#pragma once

#include <array>

#include "data/missions/ScavengeEventData.h"
#include "data/protocol/Events.h"
#include "data/protocol/Reward.h"
#include "platform/DateTime.h"

// Every number that is the server's own to choose. The prices and limits that the game also knows are in
// data/protocol/. When these change, so should docs/server.md.

namespace ember::server::rules {

using protocol::EliteTokens;
using protocol::FriendPoints;
using protocol::Gems;
using protocol::Hero;
using protocol::Reward;
using protocol::SuperTokens;

inline constexpr int MINUTE = SECONDS_PER_MINUTE;
inline constexpr int HOUR = SECONDS_PER_HOUR;
inline constexpr int DAY = SECONDS_PER_DAY;
inline constexpr int WEEK = 7 * DAY;

/// Both ends included.
struct Range {
    int least;
    int most;
};

// ---- The calendar

/// Something that recurs for ever. The clock's zero is a Monday midnight.
struct Schedule {
    int firstStart;
    int period;
    int duration;
};

inline constexpr int THURSDAY = 3 * DAY;
inline constexpr int FRIDAY = 4 * DAY;
inline constexpr int BREAK = HOUR;

// clang-format off
//                                             first start        period    duration
inline constexpr Schedule SEASONS          = {THURSDAY,          WEEK,     WEEK - BREAK};
inline constexpr Schedule GATHER_EVENTS    = {FRIDAY,            3 * WEEK, WEEK - BREAK};
inline constexpr Schedule QUEST_MAP_EVENTS = {FRIDAY + WEEK,     3 * WEEK, WEEK - BREAK};
inline constexpr Schedule SCAVENGE_EVENTS  = {FRIDAY + 2 * WEEK, 3 * WEEK, WEEK - BREAK};
inline constexpr Schedule MINI_EVENTS      = {0,                 4 * DAY,  4 * DAY};
// clang-format on

/// The lobby shows a finished season's results until the next one is this near.
inline constexpr int SEASON_ANNOUNCEMENT = BREAK / 2;

// ---- Recruitment

inline constexpr int FP_COLLECT_INTERVAL = 4 * HOUR;
inline constexpr int FP_PER_COLLECT = 100;
inline constexpr int FP_PER_FRIEND = 10;

/// The legendary heroes of this pack are for hire in turn.
inline constexpr int HERO_FOR_HIRE_PACK = 101;
inline constexpr int HERO_FOR_HIRE_DURATION = 3 * DAY;

// ---- Duels

inline constexpr int TARGETS_PER_LIST = 6;
inline constexpr int FREE_REFRESH_INTERVAL = 30 * MINUTE;
inline constexpr int REFRESH_COST = 5;

/// Targets are drawn from this many of the next weaker players, and as many of the next stronger...
inline constexpr int TARGET_CANDIDATES = 12;
/// ...whose attack power is within this factor of the player's.
inline constexpr double TARGET_STRENGTH_SPREAD = 3;
/// The strength of the computer camps that fill a list, against the player's; the first are used first.
inline constexpr std::array<double, TARGETS_PER_LIST> CAMP_STRENGTHS = {0.45, 1.1, 0.6, 0.9, 1.3, 0.5};

inline constexpr int POINTS_FOR_WIN = 15;
inline constexpr int POINTS_FOR_WIN_OVER_STRONGER = 25;
inline constexpr int POINTS_FOR_VICTORY = 25;  ///< On top of the win that completes it.
inline constexpr int POINTS_FOR_LOSS = 2;
inline constexpr int POINTS_FOR_CRIPPLE = 5;
inline constexpr int POINTS_FOR_FAILED_CRIPPLE = 1;

// ---- Events

inline constexpr int POINTS_PER_EVENT_ITEM = 1;
inline constexpr int MAX_ITEMS_PER_EXCHANGE = 10'000'000;

inline constexpr Range MOVE_TOKENS_PER_MISSION = {150, 250};
inline constexpr Range MOVE_TOKENS_PER_DRAW = {40, 60};
inline constexpr Range MOVE_TOKENS_PER_WIN = {20, 40};
/// A little less than the game waits before it asks again.
inline constexpr int MISSION_TOKENS_INTERVAL = 9 * MINUTE;

/// A step on the quest map earns as many points as it cost, and these.
inline constexpr Range BONUS_POINTS_PER_MOVE = {5, 15};
inline constexpr int POINTS_PER_LAP = 1000;

// ---- Leaderboards

inline constexpr int TOP_PLACES = 10;
/// The places shown on either side of a player who is not among the top ones.
inline constexpr int NEARBY_PLACES = 2;

/// Computer camps fill a leaderboard up to this many places.
inline constexpr int COMPUTER_CAMPS = 30;
/// What the best of them ends with; each of the others makes this share of the one before.
inline constexpr int BEST_CAMP_IN_SEASON = 6000;
inline constexpr int BEST_CAMP_IN_GATHER = 40000;
inline constexpr int BEST_CAMP_IN_QUEST_MAP = 16000;
inline constexpr double CAMP_FALL_OFF = 0.88;

// ---- Prizes

struct Prize {
    int goal;  ///< The points of a milestone, or the last rank of a bracket.
    std::array<Reward, 3> rewards;
};

/// These stand for the two headline heroes of the month in which the event begins.
inline constexpr int STAR = -1;
inline constexpr int CO_STAR = -2;

// clang-format off
/// A new player's battle tokens reach the first elite pack even if every duel is lost.
inline constexpr auto SEASON_MILESTONES = std::to_array<Prize>({
    {  40, {EliteTokens(100)}},
    { 150, {Gems(10), FriendPoints(100)}},
    { 300, {EliteTokens(50)}},
    { 500, {Gems(15), FriendPoints(100)}},
    { 800, {EliteTokens(50)}},
    {1200, {SuperTokens(50)}},
    {1700, {Gems(20), FriendPoints(200)}},
    {2300, {EliteTokens(100)}},
    {3000, {SuperTokens(50)}},
    {4000, {Gems(30), FriendPoints(300)}},
    {5000, {SuperTokens(100)}},
    {6500, {Hero(CO_STAR)}},
});

inline constexpr auto GATHER_MILESTONES = std::to_array<Prize>({
    {  500, {FriendPoints(100)}},
    { 1500, {Gems(10)}},
    { 3000, {EliteTokens(50)}},
    { 6000, {Gems(15), FriendPoints(200)}},
    {10000, {EliteTokens(100)}},
    {15000, {SuperTokens(50)}},
    {22000, {Gems(30), FriendPoints(300)}},
    {30000, {SuperTokens(100)}},
    {45000, {Gems(50), EliteTokens(100)}},
});

inline constexpr auto QUEST_MAP_MILESTONES = std::to_array<Prize>({
    {  100, {FriendPoints(100)}},
    {  400, {Gems(10)}},
    { 1000, {EliteTokens(50)}},
    { 2000, {Gems(15), FriendPoints(200)}},
    { 3500, {EliteTokens(100)}},
    { 5500, {SuperTokens(50)}},
    { 8000, {Gems(30), FriendPoints(300)}},
    {12000, {SuperTokens(100)}},
    {18000, {Gems(50), EliteTokens(100)}},
});

/// The scene shows one reward a milestone, and cannot show a hero.
inline constexpr auto MINI_MILESTONES = std::to_array<Prize>({
    {protocol::MINI_EVENT_MILESTONES[0], {FriendPoints(200)}},
    {protocol::MINI_EVENT_MILESTONES[1], {EliteTokens(50)}},
    {protocol::MINI_EVENT_MILESTONES[2], {Gems(40)}},
});

/// The last bracket of a table also takes every rank beyond it.
inline constexpr auto SEASON_RANKS = std::to_array<Prize>({
    {     1, {Hero(STAR, 2),    Gems(150), SuperTokens(100)}},
    {     3, {Hero(STAR),       Gems(100), SuperTokens(50)}},
    {    10, {SuperTokens(100), Gems(60)}},
    {    25, {EliteTokens(100), Gems(40)}},
    {    50, {EliteTokens(50),  Gems(25)}},
    {   150, {EliteTokens(50),  Gems(20)}},
    {   500, {EliteTokens(25),  Gems(15)}},
    {  2500, {FriendPoints(200), Gems(10)}},
    {100000, {FriendPoints(100)}},
});

inline constexpr auto EVENT_RANKS = std::to_array<Prize>({
    {     1, {Hero(CO_STAR),    Gems(100), SuperTokens(100)}},
    {     3, {SuperTokens(100), Gems(75)}},
    {    10, {SuperTokens(50),  Gems(50)}},
    {    25, {EliteTokens(50),  Gems(25)}},
    {   150, {EliteTokens(25),  Gems(15)}},
    {  2500, {FriendPoints(200), Gems(5)}},
    {100000, {FriendPoints(100)}},
});
// clang-format on

// ---- The scavenge chain

struct Task {
    int type;
    int count;
};

struct Quest {
    std::array<Task, 3> tasks;
    Reward reward;
};

namespace task {
inline constexpr int SURVIVORS = ScavengeEventData::TASK_LEVEL_UP_SURVIVORS;
inline constexpr int BUILDINGS = ScavengeEventData::TASK_LEVEL_UP_BUILDINGS;
inline constexpr int VICTORIES = ScavengeEventData::TASK_PVP_VICTORY;
inline constexpr int CRIPPLES = ScavengeEventData::TASK_PVP_CRIPPLE;
inline constexpr int MISSIONS = ScavengeEventData::TASK_COMPLETE_QUEST_ALL;
inline constexpr int UNCOMMON_MISSIONS = ScavengeEventData::TASK_COMPLETE_QUEST_UNCOMMON;
inline constexpr int MIDBOSSES = ScavengeEventData::TASK_COMPLETE_QUEST_MIDBOSS;
inline constexpr int BOSSES = ScavengeEventData::TASK_COMPLETE_QUEST_BOSS;
inline constexpr int HEROES = ScavengeEventData::TASK_RECRUIT_HERO_ALL;
inline constexpr int COMMON_HEROES = ScavengeEventData::TASK_RECRUIT_HERO_COMMON;
inline constexpr int UNCOMMON_HEROES = ScavengeEventData::TASK_RECRUIT_HERO_UNCOMMON;

/// Each quest has a task that the server counts, so that a repeated claim cannot skip one.
// clang-format off
inline constexpr auto QUESTS = std::to_array<Quest>({
    {{{{SURVIVORS,  10}, {MISSIONS,           1}, {VICTORIES,       1}}}, EliteTokens(100)},
    {{{{BUILDINGS,   2}, {MISSIONS,           5}, {HEROES,          1}}}, Gems(10)},
    {{{{SURVIVORS,  50}, {UNCOMMON_MISSIONS,  2}, {CRIPPLES,        3}}}, FriendPoints(500)},
    {{{{BUILDINGS,   5}, {VICTORIES,          4}, {COMMON_HEROES,   1}}}, Gems(20)},
    {{{{SURVIVORS, 100}, {MIDBOSSES,          1}, {VICTORIES,       6}}}, EliteTokens(100)},
    {{{{BUILDINGS,   8}, {MISSIONS,          20}, {CRIPPLES,       10}}}, SuperTokens(100)},
    {{{{BOSSES,      1}, {VICTORIES,          8}, {UNCOMMON_HEROES, 1}}}, Gems(50)},
    {{{{VICTORIES,  15}, {CRIPPLES,          15}, {HEROES,          4}}}, Hero(CO_STAR)},
});
// clang-format on
}  // namespace task

// ---- Guessing at retrieval codes

inline constexpr int WRONG_CODE_MEMORY = 15 * MINUTE;
inline constexpr int WRONG_CODES_PER_ACCOUNT = 10;
/// Accounts cost nothing, so the address that they come from is held to a limit too.
inline constexpr int WRONG_CODES_PER_PEER = 100;

}  // namespace ember::server::rules
