#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/CostCurve.h"
#include "data/camp/Tile.h"
#include "platform/Geometry.h"

namespace ember {

class FieldImage;
struct MapData;
class SurvivorData;

/// One camp: its land, its buildings' bonuses, what its survivors add up to, and its prices.
class RoomData {
public:
    /// The player's storage before any building.
    static constexpr double BASE_STORAGE = 20000;

    int roomID;
    int mapID;
    int expansionLevel;  ///< How many groups of cells are claimed.
    int populationLevel = 1;
    int autoInc = 0;  ///< The number of the camp's next survivor.

    // Empty until InitTiles.
    TileTable tiles;
    const MapData* mapData = nullptr;
    bool bInitTiles = false;
    int maxExpansions = 0;

    // As of the last Recalculate.
    double totalFoodPerTap = 0;
    double totalFoodPerMinute = 0;
    double totalMaterialPerMinute = 0;
    double totalAP = 0;
    double totalSP = 0;
    double totalStorage = 0;
    double bonusPopulation = 0;
    double maxPopulation = 0;
    double maxSurvivorLevelBonus = 0;
    double maxSurvivorLevel = 0;
    bool bHasUnfinishedBuilding = false;

    // The buildings' multipliers: 1 plus their bonuses.
    double allSurvivorFoodBonusPercent = 1;
    double harvesterFoodBonusPercent = 1;
    double allSurvivorMaterialBonusPercent = 1;
    double builderMaterialBonusPercent = 1;
    double guardianAPBonusPercent = 1;
    double apBonusPercent = 1;
    double scavengerSPBonusPercent = 1;
    double spBonusPercent = 1;

    RoomData(int room, int map, int expansions) : roomID(room), mapID(map), expansionLevel(expansions) {}
    RoomData(RoomData&&) = default;
    RoomData& operator=(RoomData&&) = default;

    std::string Serialize() const;
    /// Every field that Serialize reads, for telling cheaply whether the record would be written otherwise.
    void AddSavedFields(FieldImage& image) const;
    /// None for a text that is not a camp's record. A broken tile record costs only that cell, which keeps
    /// what the map has on it.
    static std::optional<RoomData> Parse(std::string_view data);

    std::string GetRoomName() const;
    std::string GetNextSurvivorID() const;
    void IncrementSurvivorID() { ++autoInc; }

    void Recalculate();
    void ApplyBuildingPowers(const Tile& tile);
    double GetTotalFoodPerTap() const { return totalFoodPerTap; }
    double GetTotalFoodPerMinute() const { return totalFoodPerMinute; }
    double GetTotalMaterialPerMinute() const { return totalMaterialPerMinute; }
    double GetTotalAttackPower() const { return totalAP; }
    double GetTotalSpyPower() const { return totalSP; }
    double GetTotalStorage() const { return totalStorage; }
    double GetMaxPopulation() const { return maxPopulation; }
    double GetMaxSurvivorLevel() const { return maxSurvivorLevel; }
    int GetMaxExpansions() const { return maxExpansions; }
    /// Whether a claimed cell still holds a ruin.
    bool HasUnfinishedBuilding() const { return bHasUnfinishedBuilding; }

    // A survivor's yields with this camp's buildings.
    double GetModifiedFoodPerTap(const SurvivorData& data, int survivorLevel) const;
    double GetModifiedFoodPerMinute(const SurvivorData& data, int survivorLevel) const;
    double GetModifiedMaterialsPerMinute(const SurvivorData& data, int survivorLevel) const;
    double GetModifiedAttackPower(const SurvivorData& data, int survivorLevel) const;
    double GetModifiedSpyPower(const SurvivorData& data, int survivorLevel) const;

    /// In food.
    double GetUpgradePopulationCost() const;
    /// In materials, as is the price of a new camp.
    double GetUpgradeExpansionCost() const;
    static double GetRoomCost(int nextRoomID);
    static constexpr auto GetCostValue = CostAtLevel;

    TileTable& GetTiles() { return tiles; }
    const TileTable& GetTiles() const { return tiles; }
    /// Builds the tiles from the map; once they are built, only wakes their figures.
    void InitTiles();
    /// Hands the camp screen each tile with its place on the stage, from the back to the front.
    void AddTiles(const std::function<void(Tile&, Vec2)>& stage);
    /// Claims the cells of every expansion level reached, and sets the fences.
    void CheckExpansions();
    /// Tells the tiles that the camp leaves the screen.
    void Cleanup();
    /// Destroys the tiles.
    void Flush();
    static float GetPosX(int x, int y);
    static float GetPosY(int x, int y);

private:
    void ResetTotals();
    void AddSurvivorYields(const SurvivorData& survivor);
};

}  // namespace ember
