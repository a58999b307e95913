#pragma once

#include <vector>

#include "data/camp/MapData.h"

namespace ember {

/// The five maps.
class MapDB {
public:
    const std::vector<MapData> DATABASE;

    static const MapDB& GetInstance();
    /// Null for an id outside 1 to 5.
    const MapData* GetMapData(int mapID) const;
    static int GetRandomMapID();

private:
    MapDB();
};

}  // namespace ember
