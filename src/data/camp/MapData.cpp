/*
 * Makes a map's tiles, spreads the claimed land over them and decides where its fences stand. All
 * changing state lives in the caller's TileTable, keyed by cell number; a number missing from it
 * is a cell without a floor or a place off the map, and the rules treat both alike. GetTile has to
 * fill the table first, then Expand claims cells, and CheckWall comes last because a fence depends
 * on the claims around it.
 */
#include "data/camp/MapData.h"

#include "data/camp/BuildingDB.h"

namespace ember {
namespace {

constexpr int NO_CELL = -1;

// Cell 8 has 7, 9, 1 and 15 around it. Left and right need a check, since cell 7 minus 1 is cell
// 6, at the far end of the row above. Above and below need none: off the map they fall under 0 or
// over 48, where the table has no tile.
struct Neighbours {
    explicit Neighbours(int cell)
        : left(cell % MapData::MAP_WIDTH == 0 ? NO_CELL : cell - 1),
          right(cell % MapData::MAP_WIDTH == MapData::MAP_WIDTH - 1 ? NO_CELL : cell + 1),
          above(cell - MapData::MAP_WIDTH),
          below(cell + MapData::MAP_WIDTH) {}

    int left;
    int right;
    int above;
    int below;
};

/// The far edges are fenced only against land that is still to be won, not against the end of the map.
Sprite TopFence(const Neighbours& around, const TileTable& tiles) {
    const auto isWild = [&](int cell) {
        return !MapData::IsEmpty(cell, tiles) && !MapData::IsClaimed(cell, tiles);
    };
    if (isWild(around.above)) {
        // One sprite serves both far edges. The corner piece is used unless the left cell is
        // claimed, so it also appears where the map ends on the left.
        return BuildingDB::GetWallSprite(MapData::IsClaimed(around.left, tiles) ? Tile::WALL_ID_N
                                                                                : Tile::WALL_ID_NW);
    }
    return isWild(around.left) ? BuildingDB::GetWallSprite(Tile::WALL_ID_W) : Sprite();
}

// The near edges are fenced against anything unclaimed, the end of the map included, because
// IsClaimed is false for a cell without a tile.
Sprite BottomFence(const Neighbours& around, const TileTable& tiles) {
    const bool bRightClaimed = MapData::IsClaimed(around.right, tiles);
    if (!MapData::IsClaimed(around.below, tiles)) {
        return BuildingDB::GetWallSprite(bRightClaimed ? Tile::WALL_ID_S : Tile::WALL_ID_SE);
    }
    return bRightClaimed ? Sprite() : BuildingDB::GetWallSprite(Tile::WALL_ID_E);
}

}  // namespace

Tile* MapData::GetTile(int x, int y, TileTable& tiles) const {
    const int cell = x + MAP_WIDTH * y;
    // The checked access throws for a cell off the map, which also covers the two plain reads
    // below.
    if (floorIDs.at(cell) == FLOOR_ID_NONE) return nullptr;
    // A tile already in the table is kept as it is and returned, so a second call does not reset
    // it.
    return &tiles.try_emplace(cell, cell, floorIDs[cell], buildingIDs[cell]).first->second;
}

void MapData::Expand(int expandLevel, TileTable& tiles) const {
    if (expandLevel < 0 || expandLevel >= std::ssize(expansionIDs)) return;
    for (const int cell : expansionIDs[expandLevel]) {
        // A group may list a cell without a floor, and the checked access below would throw on it.
        if (IsEmpty(cell, tiles)) continue;
        tiles.at(cell).SetState(Tile::STATE_CLAIMED);
        tiles.at(cell).SetExpansionID(expandLevel);
        const Neighbours around(cell);
        for (const int next : {around.left, around.right, around.above, around.below})
            MakeVisible(next, tiles);
    }
}

void MapData::MakeVisible(int tileID, TileTable& tiles) {
    if (!IsEmpty(tileID, tiles) && !tiles.at(tileID).IsVisible())
        tiles.at(tileID).SetState(Tile::STATE_VISIBLE);
}

bool MapData::IsClaimed(int tileID, const TileTable& tiles) {
    return !IsEmpty(tileID, tiles) && tiles.at(tileID).IsClaimed();
}

void MapData::CheckWall(int tileID, TileTable& tiles) {
    if (IsEmpty(tileID, tiles)) return;
    Tile& tile = tiles.at(tileID);
    const Neighbours around(tileID);
    // Both sprites are set in every case, so an empty one clears a fence left from an earlier
    // pass.
    tile.SetTopWallSprite(tile.IsClaimed() ? TopFence(around, tiles) : Sprite());
    tile.SetBotWallSprite(tile.IsClaimed() ? BottomFence(around, tiles) : Sprite());
}

}  // namespace ember
