#pragma once

#include <array>
#include <vector>

#include "data/camp/Tile.h"

namespace ember {

/// The ground a camp is founded on, and the rules by which the camp spreads over it.
/// Cells are numbered column + 7 x row.
struct MapData {
    static constexpr int MAP_WIDTH = 7;
    static constexpr int MAP_HEIGHT = 7;
    static constexpr int CELL_COUNT = MAP_WIDTH * MAP_HEIGHT;

    static constexpr int FLOOR_ID_NONE = 0;
    static constexpr int FLOOR_ID_PAVEMENT = 1;
    static constexpr int FLOOR_ID_VERTICAL_STREET = 2;
    static constexpr int FLOOR_ID_HORIZONTAL_STREET = 3;
    static constexpr int FLOOR_ID_CROSS_STREET = 4;

    int mapID = 0;
    std::array<int, CELL_COUNT> floorIDs{};
    std::array<int, CELL_COUNT> buildingIDs{};
    /// The cells that each expansion level claims.
    std::vector<std::vector<int>> expansionIDs;

    /// Makes a cell's tile in `tiles`. Null for a cell without a floor.
    Tile* GetTile(int x, int y, TileTable& tiles) const;
    const std::vector<std::vector<int>>& GetExpansionIDs() const { return expansionIDs; }

    /// Claims one group of cells and reveals their neighbours.
    void Expand(int expandLevel, TileTable& tiles) const;
    static void MakeVisible(int tileID, TileTable& tiles);
    static bool IsClaimed(int tileID, const TileTable& tiles);
    static bool IsEmpty(int tileID, const TileTable& tiles) { return !tiles.contains(tileID); }
    /// Fences a claimed cell off from the land around it.
    static void CheckWall(int tileID, TileTable& tiles);
};

}  // namespace ember
