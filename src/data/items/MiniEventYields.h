#pragma once

#include <array>

/// The items that a deed brings while a mini event of its kind runs. The lists go by rarity, from common up.
namespace ember::MiniEventYields {

inline constexpr std::array DOG_TAGS_PER_HERO = {50, 125, 500, 2000};
inline constexpr std::array SKULL_RINGS_PER_MISSION = {15, 30, 100, 500};
inline constexpr std::array CARROTS_PER_LOOT = {5, 25, 100, 350};
inline constexpr int HAMMERS_FOR_UPGRADE = 25;
inline constexpr int HAMMERS_FOR_NEW_BUILDING = 100;
inline constexpr std::array DOLLS_PER_SURVIVOR = {5, 25, 200, 600};

}  // namespace ember::MiniEventYields
