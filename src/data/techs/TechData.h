#pragma once

#include <optional>
#include <string>

#include "data/CostCurve.h"
#include "platform/Color.h"
#include "platform/Sprite.h"

namespace ember {

class Image;
class Label;

/// One tech: what it raises, by how much, and its price in the plans of its class.
struct TechData {
    // A type is also its tech's id, except for the six that every class has (3, 4, 5, 8, 10 and 14): their
    // ids come from GetClassTechID.
    static constexpr int TECH_TYPE_TAP_PLUS_1 = 1;
    static constexpr int TECH_TYPE_ENERGY_PLUS = 2;
    static constexpr int TECH_TYPE_FOOD_PLUS_BASIC = 3;
    static constexpr int TECH_TYPE_MATERIAL_PLUS_BASIC = 4;
    static constexpr int TECH_TYPE_TECH_PLANS_PLUS = 5;
    static constexpr int TECH_TYPE_TAP_PLUS_2 = 6;
    static constexpr int TECH_TYPE_POPULATION_COST_DOWN = 7;
    static constexpr int TECH_TYPE_AP_PLUS_BASIC = 8;
    static constexpr int TECH_TYPE_EXPANSION_COST_DOWN = 9;
    static constexpr int TECH_TYPE_DISCOUNT = 10;
    static constexpr int TECH_TYPE_NEW_GAME_PLUS = 11;
    static constexpr int TECH_TYPE_LEVEL_CAP_PLUS = 12;
    static constexpr int TECH_TYPE_TAP_PLUS_3 = 13;
    static constexpr int TECH_TYPE_TECH_PLANS_FLAT = 14;

    static constexpr int TECH_TYPE_FOOD_PLUS_1 = 1001;
    static constexpr int TECH_TYPE_FOOD_LIMIT_1 = 1002;
    static constexpr int TECH_TYPE_FOOD_PLUS_ALL = 1006;
    static constexpr int TECH_TYPE_FOOD_OFFLINE_BONUS = 1007;
    static constexpr int TECH_TYPE_FOOD_LIMIT_2 = 1009;
    static constexpr int TECH_TYPE_FOOD_PLUS_2 = 1011;
    static constexpr int TECH_TYPE_MISSION_SUCCESS_1 = 1012;
    static constexpr int TECH_TYPE_FARM_PLUS = 1013;

    static constexpr int TECH_TYPE_MATERIAL_PLUS_1 = 2001;
    static constexpr int TECH_TYPE_MATERIAL_LIMIT = 2002;
    static constexpr int TECH_TYPE_MATERIAL_PLUS_ALL = 2006;
    static constexpr int TECH_TYPE_MATERIAL_OFFLINE_BONUS = 2007;
    static constexpr int TECH_TYPE_MATERIAL_PLUS_2 = 2009;
    static constexpr int TECH_TYPE_BUILD_COST_DOWN = 2011;
    static constexpr int TECH_TYPE_MISSION_SUCCESS_2 = 2012;
    static constexpr int TECH_TYPE_WORKSHOP_PLUS = 2013;

    static constexpr int TECH_TYPE_AP_PLUS_1 = 3001;
    static constexpr int TECH_TYPE_TEAM_AP_PLUS_1 = 3002;
    static constexpr int TECH_TYPE_AP_PLUS_ALL = 3006;
    static constexpr int TECH_TYPE_TEAM_AP_PLUS_2 = 3007;
    static constexpr int TECH_TYPE_AP_PLUS_2 = 3009;
    static constexpr int TECH_TYPE_MISSION_SUCCESS_ALL = 3011;
    static constexpr int TECH_TYPE_MISSION_SUCCESS_3 = 3012;
    static constexpr int TECH_TYPE_AP_PLUS_3 = 3013;

    static constexpr int TECH_TYPE_MISSION_RESOURCE_PLUS = 4001;
    static constexpr int TECH_TYPE_STORAGE_PLUS = 4002;
    static constexpr int TECH_TYPE_SPY_PLUS_1 = 4006;
    static constexpr int TECH_TYPE_SUB_MAT_PLUS = 4007;
    static constexpr int TECH_TYPE_BOOSTER = 4009;
    static constexpr int TECH_TYPE_SPY_PLUS_2 = 4011;
    static constexpr int TECH_TYPE_MISSION_SUCCESS_4 = 4012;
    static constexpr int TECH_TYPE_SPY_PLUS_3 = 4013;

    /// How the research screen shows a tech's bonus.
    struct PowerLine {
        Sprite icon;
        Color color;
        std::string text;
    };

    std::string name;
    int classType = 0;
    int techType = 0;
    int techReqID = 0;  ///< The tech to research first; 0 for none.
    int techReqLevel = 0;
    double baseCost = 0;
    double costGrowthPow = 0;
    double costGrowthFlat = 0;
    double baseBonus = 0;  ///< For each level.
    int maxLevel = 0;      ///< 0 for no limit.
    std::string description;

    /// The price of the level after `level`.
    double GetCost(int level) const;
    /// The bonus at a level. Level 0 gives that of level 1, which is what the research screen offers.
    double GetPower(int level) const;
    static constexpr auto GetCostValue = CostAtLevel;
    static constexpr auto GetLevelValue = WholeValueAtLevel;

    /// The bonus at the player's level; 0 while the tech is not researched.
    static double GetAdditiveBonus(int techID);
    static double GetMultiplicativeBonus(int techID) { return 1 + GetAdditiveBonus(techID); }
    static int GetClassTechID(int techID, int classType);

    /// Whom or what the tech affects.
    std::string GetTypeText() const;
    /// None for an unknown type.
    std::optional<PowerLine> GetPowerLine(int techLevel, bool bShowNextLevel, int classID) const;
    /// Shows that line in an icon and a label.
    static void SetPowerIconAndText(const TechData& data, Image& powerIcon, Label& powerText, int techLevel,
                                    bool bShowNextLevel, int classID);
};

}  // namespace ember
