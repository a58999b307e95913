/*
 * Describes a piece of loot and holds the numbers and colours that the loot and reward code share.
 * A piece combines a rarity, a family of icon, a kind of bonus and the class it serves, and its
 * bonus grows with the quantity held. The constants also give rewards that are not loot keys of
 * their own, so that one reward list can hold both, told apart by key alone.
 */
#pragma once

#include <string>

#include "data/MathLibrary.h"

namespace ember {

/// One piece of loot. Each one held boosts every survivor of its class.
struct LootData {
    static constexpr int RARITY_COMMON = 0;
    static constexpr int RARITY_UNCOMMON = 1;
    static constexpr int RARITY_RARE = 2;
    static constexpr int RARITY_SPECIAL = 3;
    // Loot is rolled for the rarities 0 to 3, which are also the thousands of a piece's id. This
    // value and the next lie beyond that range.
    static constexpr int RARITY_BONUS = 4;
    static constexpr int RARITY_EXTRA = 5;

    // The families of icons.
    static constexpr int TYPE_FOOD = 0;
    static constexpr int TYPE_BOOK = 1;
    static constexpr int TYPE_TRINKET = 2;
    static constexpr int TYPE_TOOL = 3;
    static constexpr int TYPE_GEAR = 4;

    // A flat bonus adds to a survivor's value, a percent bonus to its multiplier.
    static constexpr int POWER_FOOD_FLAT = 0;
    static constexpr int POWER_MATERIALS_FLAT = 1;
    static constexpr int POWER_ATTACK_POWER_FLAT = 2;
    static constexpr int POWER_FOOD_PERCENT = 3;
    static constexpr int POWER_MATERIALS_PERCENT = 4;
    static constexpr int POWER_ATTACK_POWER_PERCENT = 5;
    // The numbers follow no pattern of flat and percent; LootPower::bPercent tells which a kind
    // is.
    static constexpr int POWER_SPY_POWER_FLAT = 6;
    static constexpr int POWER_SPY_POWER_PERCENT = 7;

    // The keys of a mission's rewards that are not loot.
    static constexpr int TYPE_RADIO_CALL_COMMON = 10007;
    // These keys must stay clear of the loot ids, which end at 3029, because the crediting code
    // takes a key that it does not know for a loot id.
    static constexpr int TYPE_RADIO_CALL_UNCOMMON = 10008;
    static constexpr int TYPE_RADIO_CALL_RARE = 10009;
    static constexpr int TYPE_RADIO_CALL_SUPER = 10010;
    static constexpr int TYPE_TEAL_TECH_PLAN = 10101;
    static constexpr int TYPE_RED_TECH_PLAN = 10102;
    static constexpr int TYPE_BLUE_TECH_PLAN = 10103;
    static constexpr int TYPE_GREEN_TECH_PLAN = 10104;
    static constexpr int TYPE_PINK_TECH_PLAN = 10105;
    static constexpr int TYPE_GEM = 10106;
    // A reward list runs from the highest key down, so the negative keys put food and materials
    // after the loot.
    static constexpr int TYPE_RESOURCE_FOOD = -1001;
    static constexpr int TYPE_RESOURCE_MATERIALS = -1002;
    static constexpr int TYPE_EVENT_ITEM_FIREWORKS = 10200;
    static constexpr int TYPE_EVENT_ITEM_SKULL_RINGS = 10202;
    static constexpr int TYPE_EVENT_ITEM_CANNED_CARROTS = 10203;

    // Six digits here and eight in the others, so HexToColor has to take both lengths.
    static constexpr const char* RARITY_HEX_COLOR_COMMON = "737373";
    static constexpr const char* RARITY_HEX_COLOR_UNCOMMON = "00FFFFFF";
    static constexpr const char* RARITY_HEX_COLOR_RARE = "EBBD07FF";
    static constexpr const char* RARITY_HEX_COLOR_SPECIAL = "FD4AFFFF";
    static constexpr const char* RARITY_HEX_COLOR_BONUS = "25C254FF";
    static constexpr Color RARITY_COLOR_COMMON = MathLibrary::HexToColor(RARITY_HEX_COLOR_COMMON);
    static constexpr Color RARITY_COLOR_UNCOMMON = MathLibrary::HexToColor(RARITY_HEX_COLOR_UNCOMMON);
    static constexpr Color RARITY_COLOR_RARE = MathLibrary::HexToColor(RARITY_HEX_COLOR_RARE);
    static constexpr Color RARITY_COLOR_SPECIAL = MathLibrary::HexToColor(RARITY_HEX_COLOR_SPECIAL);
    static constexpr Color RARITY_COLOR_BONUS = MathLibrary::HexToColor(RARITY_HEX_COLOR_BONUS);

    static constexpr const char* NAME_HEX_COLOR_COMMON = RARITY_HEX_COLOR_COMMON;
    static constexpr const char* NAME_HEX_COLOR_UNCOMMON = RARITY_HEX_COLOR_UNCOMMON;
    static constexpr const char* NAME_HEX_COLOR_RARE = RARITY_HEX_COLOR_RARE;
    static constexpr const char* NAME_HEX_COLOR_SPECIAL = RARITY_HEX_COLOR_SPECIAL;
    static constexpr const char* NAME_HEX_COLOR_BONUS = RARITY_HEX_COLOR_BONUS;
    // White, not the grey of the rarity; the other name colours equal those of their rarities.
    static constexpr Color NAME_COLOR_COMMON = Color::Rgb(0xFFFFFF);
    static constexpr Color NAME_COLOR_UNCOMMON = RARITY_COLOR_UNCOMMON;
    static constexpr Color NAME_COLOR_RARE = RARITY_COLOR_RARE;
    static constexpr Color NAME_COLOR_SPECIAL = RARITY_COLOR_SPECIAL;
    static constexpr Color NAME_COLOR_BONUS = RARITY_COLOR_BONUS;

    std::string name;
    std::string description;
    int lootRarity = RARITY_COMMON;
    int lootType = TYPE_FOOD;
    int lootPower = POWER_FOOD_FLAT;
    // For the percent kinds this is a fraction: 0.05 is shown as 5%.
    double baseBonus = 0;
    int classID = 0;

    // Linear, without a cap: three pieces of 0.05 give 0.15, and none give 0.
    double GetBonus(double qty) const { return baseBonus * qty; }
};

}  // namespace ember
