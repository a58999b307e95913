/*
 * Gives scene names one shared spelling, so that registering and loading use the same text. A
 * misspelt constant fails to compile, where a misspelt literal would only show at run time. These
 * are plain `const char*`, so `==` between two of them compares addresses, not letters.
 */
#pragma once

/// The names under which app/ registers the scenes and the controller loads them.
namespace ember::SceneNames {

inline constexpr const char* LOADING = "LoadingScene";
inline constexpr const char* LOAD_AUTOSAVE = "LoadAutosaveScene";
inline constexpr const char* ROOM = "RoomScene";
inline constexpr const char* QUESTS = "QuestScene";
inline constexpr const char* TECHS = "TechScene";
inline constexpr const char* HEROES = "HeroesScene";
inline constexpr const char* TOKENS = "TokenScene";
inline constexpr const char* PVP_LIST = "PvpListScene";
inline constexpr const char* PVP_DUEL = "PvpDuelScene";
inline constexpr const char* GATHER_EVENT = "GatherEventScene";
inline constexpr const char* MINI_EVENT = "MiniEventScene";
inline constexpr const char* QUEST_MAP_EVENT = "QuestMapEventScene";
inline constexpr const char* SCAVENGE_EVENT = "ScavengeEventScene";
inline constexpr const char* SHOP = "ShopScene";
inline constexpr const char* MORE_OPTIONS = "MoreOptionsScene";

}  // namespace ember::SceneNames
