#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/CostCurve.h"
#include "data/MathLibrary.h"
#include "platform/Sprite.h"

namespace ember {

class FieldImage;

/// One survivor, and the formulas of what survivors yield and cost.
/// A class that the game does not know counts as the leader's, and an unknown rarity as common.
class SurvivorData {
public:
    static constexpr int CLASS_LEADER = 0;
    static constexpr int CLASS_HARVESTER = 1;
    static constexpr int CLASS_BUILDER = 2;
    static constexpr int CLASS_GUARDIAN = 3;
    static constexpr int CLASS_SCAVENGER = 4;
    static constexpr int CLASS_COUNT = 5;

    static constexpr int RARITY_COMMON = 0;
    static constexpr int RARITY_UNCOMMON = 1;
    static constexpr int RARITY_RARE = 2;
    static constexpr int RARITY_HEROIC = 3;

    struct Perk {
        int levelReq;
        double bonus;  ///< Added to the survivor's production multiplier.
    };

    /// The level "required" for the next perk when none is left.
    static constexpr int NO_PERK = std::numeric_limits<int>::max();

    static constexpr const char* CLASS_HEX_COLOR_LEADER = "00FFFFFF";
    static constexpr const char* CLASS_HEX_COLOR_HARVESTER = "80AF7AFF";
    static constexpr const char* CLASS_HEX_COLOR_BUILDER = "006AFFFF";
    static constexpr const char* CLASS_HEX_COLOR_GUARDIAN = "FF363BFF";
    static constexpr const char* CLASS_HEX_COLOR_SCAVENGER = "C34AC3FF";
    static constexpr Color CLASS_COLOR_LEADER = MathLibrary::HexToColor(CLASS_HEX_COLOR_LEADER);
    static constexpr Color CLASS_COLOR_HARVESTER = MathLibrary::HexToColor(CLASS_HEX_COLOR_HARVESTER);
    static constexpr Color CLASS_COLOR_BUILDER = MathLibrary::HexToColor(CLASS_HEX_COLOR_BUILDER);
    static constexpr Color CLASS_COLOR_GUARDIAN = MathLibrary::HexToColor(CLASS_HEX_COLOR_GUARDIAN);
    static constexpr Color CLASS_COLOR_SCAVENGER = MathLibrary::HexToColor(CLASS_HEX_COLOR_SCAVENGER);

    static constexpr const char* NAME_HEX_COLOR_LEADER = CLASS_HEX_COLOR_LEADER;
    static constexpr const char* NAME_HEX_COLOR_COMMON = "B9B9B9FF";
    static constexpr const char* NAME_HEX_COLOR_UNCOMMON = "40C5FFFF";
    static constexpr const char* NAME_HEX_COLOR_RARE = "EBBD07FF";
    static constexpr const char* NAME_HEX_COLOR_HEROIC = "FD4AFFFF";
    static constexpr Color NAME_COLOR_LEADER = MathLibrary::HexToColor(NAME_HEX_COLOR_LEADER);
    static constexpr Color NAME_COLOR_COMMON = MathLibrary::HexToColor(NAME_HEX_COLOR_COMMON);
    static constexpr Color NAME_COLOR_UNCOMMON = MathLibrary::HexToColor(NAME_HEX_COLOR_UNCOMMON);
    static constexpr Color NAME_COLOR_RARE = MathLibrary::HexToColor(NAME_HEX_COLOR_RARE);
    static constexpr Color NAME_COLOR_HEROIC = MathLibrary::HexToColor(NAME_HEX_COLOR_HEROIC);
    static constexpr Color RARITY_COLOR_COMMON = NAME_COLOR_COMMON;
    static constexpr Color RARITY_COLOR_UNCOMMON = NAME_COLOR_UNCOMMON;
    static constexpr Color RARITY_COLOR_RARE = NAME_COLOR_RARE;
    static constexpr Color RARITY_COLOR_HEROIC = NAME_COLOR_HEROIC;

    // What is saved, in the record's order.
    std::string survivorID;  ///< The camp's number, ":" and a number that runs within the camp.
    int firstNameID = 0;
    int lastNameID = 0;
    int classID = CLASS_LEADER;
    int rarity = RARITY_COMMON;
    int level = 1;
    int faceID = 1;
    int hairID = 1;
    int statFood = 0;
    int statMaterial = 0;
    int statAP = 0;
    int statSP = 0;

    // What Recompute derives from the level.
    double perkBonus = 1;
    int nextPerkToUnlock = 0;
    int nextPerkLevelReq = NO_PERK;
    int lastPerkLevelReq = 0;

    std::string Serialize() const;
    /// Every field that Serialize reads, for telling cheaply whether the record would be written otherwise.
    void AddSavedFields(FieldImage& image) const;
    /// None for a text that is not a survivor's record.
    static std::optional<SurvivorData> Parse(std::string_view data);

    static int GenerateFoodStat(int rarity, int classID);
    static int GenerateMaterialStat(int rarity, int classID);
    static int GenerateAPStat(int rarity, int classID);
    static int GenerateSPStat(int rarity, int classID);

    // Yields with the player's techs, but before perks, buildings, loot and inventions.
    double GetFoodPerTap(int atLevel, int roomID) const;
    double GetFoodPerMinute(int atLevel, int roomID) const;
    double GetMaterialsPerMinute(int atLevel, int roomID) const;
    double GetAttackPower(int atLevel, int roomID) const;
    double GetSpyPower(int atLevel, int roomID) const;
    double GetFoodMultiplier() const;
    double GetMaterialMultiplier() const;
    double GetAPMultiplier() const;
    /// Each level adds a tenth of the stat.
    static double GetLevelValue(double baseValue, double statMultiplier, double level);

    /// The food for `purchaseMultiplier` level-ups in a row.
    double GetCost(int fromLevel, int roomID, int purchaseMultiplier) const;
    double GetBaseCost() const;
    double GetPowerGrowth() const;
    double GetFlatGrowth() const;
    static constexpr auto GetCostValue = CostAtLevel;

    /// The ladder of the survivor's class, from its lowest rung.
    std::span<const Perk> GetPerks() const;
    /// Forgets the perks.
    void Reset();
    /// Unlocks every perk that the level has reached.
    void Recompute(bool bShowNewPerks);
    double GetPerkBonus() const { return perkBonus; }
    int GetNextPerkLevelReq() const { return nextPerkLevelReq; }
    int GetLastPerkLevelReq() const { return lastPerkLevelReq; }

    int GetRoomID() const;
    bool IsLeader() const { return classID == CLASS_LEADER; }

    std::string GetName() const;
    static std::string GetClassName(int classID);
    /// With the rarity in front, except for a leader: "Rare Guardian".
    std::string GetClassName() const;
    static Color GetClassColor(int classID);
    static std::string GetClassHexColor(int classID);
    static Sprite GetClassIcon(int classID);
    Color GetClassColor() const { return GetClassColor(classID); }
    Sprite GetClassIcon() const { return GetClassIcon(classID); }
    Color GetRarityColor() const;
    Color GetNameColor() const;
    Sprite GetFaceSprite() const;
    Sprite GetHairSprite() const;
    Sprite GetFrameSprite() const;
};

}  // namespace ember
