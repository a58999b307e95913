#pragma once

#include <array>
#include <vector>

#include "data/camp/BuildingData.h"
#include "platform/Sprite.h"

namespace ember {

/// The fifteen kinds of building: three ruins, the headquarters, and eleven that the player constructs.
class BuildingDB {
public:
    static constexpr int BUILDING_ID_CAMP_HQ = 4;
    static constexpr int BUILDING_ID_LIVING_QUARTERS = 5;
    static constexpr int BUILDING_ID_TRAINING_CENTER = 6;
    static constexpr int BUILDING_ID_WORKSHOP = 7;
    static constexpr int BUILDING_ID_FARM = 8;
    static constexpr int BUILDING_ID_WATCHTOWER = 9;
    static constexpr int BUILDING_ID_RESEARCH_CENTER = 10;
    static constexpr int BUILDING_ID_STORAGE_YARD = 11;
    static constexpr int BUILDING_ID_RADIO_STATION = 12;
    static constexpr int BUILDING_ID_RESTAURANT = 13;
    static constexpr int BUILDING_ID_HOSPITAL = 14;
    static constexpr int BUILDING_ID_WAREHOUSE = 15;

    /// What the construct menu offers, in its order.
    static constexpr std::array constructList{
        BUILDING_ID_STORAGE_YARD,    BUILDING_ID_FARM,       BUILDING_ID_WORKSHOP,
        BUILDING_ID_TRAINING_CENTER, BUILDING_ID_WATCHTOWER, BUILDING_ID_RADIO_STATION,
        BUILDING_ID_LIVING_QUARTERS, BUILDING_ID_RESTAURANT, BUILDING_ID_RESEARCH_CENTER,
        BUILDING_ID_HOSPITAL,        BUILDING_ID_WAREHOUSE};

    const std::vector<BuildingData> DATABASE;

    static const BuildingDB& GetInstance();
    /// Null for an id outside 1 to 15.
    const BuildingData* GetBuildingData(int buildingID) const;
    static bool IsRuin(int buildingID) { return buildingID > 0 && buildingID < BUILDING_ID_CAMP_HQ; }

    static Sprite GetBuildingSprite(int buildingID);
    static Sprite GetBuildingPhoto(int buildingID);
    static Sprite GetFloorSprite(int floorID);
    static Sprite GetWallSprite(int wallID);

    /// The ids from `start` to `end`, both included.
    static std::vector<int> generateIDs(int start, int end);

private:
    BuildingDB();
};

}  // namespace ember
