#pragma once

#include <string>

namespace ember {

/// One hero of the roster. Percent powers are fractions (0.05 is 5 %); flat powers are amounts.
struct HeroData {
    static constexpr int MAX_LEVEL = 12;

    static constexpr int RARITY_RESOURCE = 0;
    static constexpr int RARITY_COMMON = 1;
    static constexpr int RARITY_UNCOMMON = 2;
    static constexpr int RARITY_RARE = 3;
    static constexpr int RARITY_LEGENDARY = 4;

    static constexpr int ALIGNMENT_NEUTRAL = 0;
    static constexpr int ALIGNMENT_GOOD = 1;
    static constexpr int ALIGNMENT_EVIL = 2;

    static constexpr int POWER_PLUS_TOTAL_AP_FLAT = 0;
    static constexpr int POWER_PLUS_TOTAL_SP_FLAT = 1;
    static constexpr int POWER_PLUS_TOTAL_FOOD_PER_MIN_FLAT = 2;
    static constexpr int POWER_PLUS_TOTAL_MATERIALS_PER_MIN_FLAT = 3;
    static constexpr int POWER_PLUS_GAS = 4;
    static constexpr int POWER_PLUS_STORAGE_FLAT = 5;
    static constexpr int POWER_PLUS_TEAM_AP_PERCENT = 6;
    static constexpr int POWER_PLUS_TOTAL_AP_PERCENT = 7;
    static constexpr int POWER_PLUS_TOTAL_SP_PERCENT = 8;
    static constexpr int POWER_PLUS_GAS_ICE = 9;
    static constexpr int POWER_PLUS_TOTAL_AP_FLAT_ICE = 10;
    static constexpr int POWER_PLUS_REDUCE_SP_PERCENT = 11;
    static constexpr int POWER_PLUS_GAS_ATTACK = 12;
    static constexpr int POWER_PLUS_TOTAL_AP_PER_HERO = 13;
    static constexpr int POWER_PLUS_TOTAL_SP_PER_HERO = 14;
    static constexpr int POWER_PLUS_TOTAL_AP_PASSIVE = 15;
    static constexpr int POWER_PLUS_TOTAL_SP_PASSIVE = 16;
    static constexpr int POWER_HEARTBREAKER = 17;
    static constexpr int POWER_PLUS_TOTAL_AP_SP_PERCENT = 18;
    static constexpr int POWER_PLUS_TOTAL_AP_SP_PASSIVE = 19;
    static constexpr int POWER_PLUS_REDUCE_AP_PERCENT = 20;
    static constexpr int POWER_GAS_SIPHON = 21;
    static constexpr int POWER_SP_TO_AP_CONVERT = 22;
    static constexpr int POWER_AP_SYNERGY_HERO_16 = 23;
    static constexpr int POWER_AP_SYNERGY_HERO_51 = 24;
    static constexpr int POWER_PLUS_GAS_PASSIVE = 25;
    static constexpr int POWER_AP_SYNERGY_HERO_17 = 26;
    static constexpr int POWER_SOFT_RESET_BONUS = 27;
    static constexpr int POWER_RED_PLANS_BONUS = 28;
    static constexpr int POWER_BLUE_PLANS_BONUS = 29;
    static constexpr int POWER_PLUS_TOTAL_AP_PER_HERO_LV2 = 30;
    static constexpr int POWER_SP_SYNERGY_HERO_13 = 31;
    static constexpr int POWER_AP_TO_SP_CONVERT = 32;
    static constexpr int POWER_AP_SYNERGY_HERO_52 = 33;
    static constexpr int POWER_PLUS_PLUS_AP_GOOD_HEROES = 34;
    static constexpr int POWER_PLUS_PLUS_AP_EVIL_HEROES = 35;

    /// What a won heartbreak adds to the attack power for the rest of a duel.
    static constexpr double HEARTBREAK_BUFF = 1.5;

    /// The partner of a synergy power, whose levels add to it from inside the team or outside.
    struct Synergy {
        int partnerID;
        int percentPerLevel;
    };

    int heroID = 0;
    std::string name;
    int rarity = RARITY_COMMON;
    double baseAPMultiplier = 0;  ///< The share of attack power that each level adds to the team.
    int powerID = 0;
    double basePower = 0;
    double powerPerLevel = 0;
    int alignment = ALIGNMENT_NEUTRAL;
    std::string job;
    std::string flavorText;

    /// A whole number: 0 below one point of experience, then one more with every doubling.
    static double GetHeroLevel(double heroXp);
    /// The experience at which a level is reached.
    static double GetXPNeeded(double level);
    /// The level that the player has a hero at; 0 for one not owned.
    static int GetOwnedLevel(int heroID);
    /// Null unless the power is a synergy.
    static const Synergy* GetSynergy(int powerID);

    /// This hero's share of the team's attack multiplier.
    double GetAttackPower(double heroXp) const;
    double GetPowerValue(double heroLevel) const;

    std::string GetAbilityName(double heroLevel) const;
    /// The rich-text sentence of the hero card. Some quote the player's collection as it is now.
    std::string GetAbilityDescription(double heroLevel) const;
};

}  // namespace ember
