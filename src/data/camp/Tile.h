#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/MathLibrary.h"
#include "platform/Handle.h"
#include "platform/Sprite.h"

namespace ember {

class FieldImage;
class Tile;
/// A camp's tiles by cell. A tile keeps its address for as long as it lives.
using TileTable = std::map<int, Tile>;

/// How a walking figure behaves on its tile.
struct AiPatterns {
    static constexpr int AI_PATTERN_IDLE_1 = 0;
    static constexpr int AI_PATTERN_IDLE_2 = 1;
    static constexpr int AI_PATTERN_WANDER_1 = 3;
    static constexpr int AI_PATTERN_WANDER_2 = 4;
    static constexpr int AI_PATTERN_ZOMBIE_WANDER = 5;
};

/// One cell of a camp: what stands on it, its building timer, and how it should look.
/// It draws nothing itself; a view follows it through `onChanged`.
class Tile : public Tracked {
public:
    static constexpr int STATE_UNKNOWN = 0;
    static constexpr int STATE_VISIBLE = 1;
    static constexpr int STATE_CLAIMED = 2;

    static constexpr int WALL_ID_S = 1;
    static constexpr int WALL_ID_SE = 2;
    static constexpr int WALL_ID_E = 3;
    static constexpr int WALL_ID_N = 4;
    static constexpr int WALL_ID_NW = 5;
    static constexpr int WALL_ID_W = 6;

    static constexpr Color COLOR_CLAIMED{};
    static constexpr Color COLOR_VISIBLE = MathLibrary::HexToColor("444444FF");
    static constexpr Color COLOR_UNKNOWN = MathLibrary::HexToColor("111111FF");
    static constexpr Color COLOR_CONSTRUCTION = MathLibrary::HexToColor("4049FFC8");
    static constexpr Color COLOR_CONSTRUCTION_COMPLETED = MathLibrary::HexToColor("FF00AEC8");
    static constexpr Color COLOR_UPGRADING = MathLibrary::HexToColor("25C254C8");

    /// A picture of the tile; one without a sprite is hidden.
    struct Layer {
        Sprite sprite;
        Color tint;
    };

    enum class Change {
        Look,         ///< One of the four layers differs.
        People,       ///< The figures are others now: see `people`.
        PeopleWoken,  ///< The camp is shown again, and its figures should move at once.
        Parked,       ///< The camp has left the screen.
        Destroyed,
    };

    int cellID = 0;  ///< Column + 7 x row.
    int floorID = 0;
    int buildingID = 0;  ///< 0 for none.
    int buildingLevel = 1;
    int expansionID = 0;
    double buildingEndTime = 0;  ///< When the timer is due, in game time; 0 without one.
    int buildingIDReplace = 0;   ///< What is being built here; with 0, a timer is an upgrade.
    int state = STATE_UNKNOWN;

    Layer floor;
    Layer building;
    Layer wallTop;
    Layer wallBot;
    /// The pattern of the figure in each of the three places, where there is one.
    std::array<std::optional<int>, 3> people;
    bool bSpawnedPeople = false;

    std::function<void(Change)> onChanged;

    Tile(int cell, int floorKind, int buildingKind);
    ~Tile();

    void SetFloorID(int id);
    void SetBuildingID(int id);
    void SetBuildingLevel(int level) { buildingLevel = level; }
    void SetExpansionID(int id) { expansionID = id; }
    /// These three also tint the building by its timer. It does not tint itself when the timer falls due.
    void SetBuildingEndTime(double endTime);
    void SetBuildingIDReplace(int id);
    void SetState(int newState);
    void SetTopWallSprite(Sprite sprite);
    void SetBotWallSprite(Sprite sprite);

    int GetBuildingID() const { return buildingID; }
    int GetBuildingLevel() const { return buildingLevel; }
    double GetBuildingEndTime() const { return buildingEndTime; }
    int GetBuildingIDReplace() const { return buildingIDReplace; }
    int GetExpansionID() const { return expansionID; }
    bool IsVisible() const { return state > STATE_UNKNOWN; }
    bool IsClaimed() const { return state == STATE_CLAIMED; }

    /// Rolls who walks here, once for each state the tile is in.
    void SpawnPeople();
    void RemovePeople();
    void CheckPeople() const { Tell(Change::PeopleWoken); }
    void Park() const { Tell(Change::Parked); }

    /// Empty unless the tile is claimed.
    std::string Serialize() const;
    /// Every field that Serialize reads, for telling cheaply whether the record would be written otherwise.
    void AddSavedFields(FieldImage& image) const;
    /// Applies a record to the tile of its cell, if `tiles` has one. False, and no change, for a broken
    /// record.
    static bool Parse(TileTable& tiles, std::string_view data);

private:
    void Tell(Change change) const;
    /// The tint of a building whose timer is set; `running` until it is due.
    Color TimerTint(Color running) const;
    int PatternFor(bool bIdle) const;
};

}  // namespace ember
