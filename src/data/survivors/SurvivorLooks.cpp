// The names, colours and pictures by which screens show a survivor.
#include <span>

#include "data/Rows.h"
#include "data/survivors/SurvivorDB.h"

namespace ember {
namespace {

// The table of these is indexed by class id, so its rows must stay in the order of the CLASS_
// constants, 0 to 4. Row 0, the leader's, also serves ids outside the table.
struct ClassLook {
    const char* name;
    const char* icon;
    const char* hexColor;
    Color color;
};

struct RarityLook {
    const char* name;
    const char* frame;
    Color nameColor;
    Color rarityColor;
};

/// Consecutive ids that are drawn from one numbered family of pictures.
struct PictureRun {
    // Both ends belong to the run. Its ids map to consecutive picture numbers that start at
    // firstNumber.
    int firstID;
    int lastID;
    const char* family;
    int firstNumber;
};

using S = SurvivorData;

// clang-format off
constexpr ClassLook CLASSES[] = {
    {"Camp Leader", "iconLeader",    S::CLASS_HEX_COLOR_LEADER,    S::CLASS_COLOR_LEADER},
    {"Harvester",   "iconHarvester", S::CLASS_HEX_COLOR_HARVESTER, S::CLASS_COLOR_HARVESTER},
    {"Builder",     "iconBuilder",   S::CLASS_HEX_COLOR_BUILDER,   S::CLASS_COLOR_BUILDER},
    {"Guardian",    "iconGuardian",  S::CLASS_HEX_COLOR_GUARDIAN,  S::CLASS_COLOR_GUARDIAN},
    {"Scavenger",   "iconScavenger", S::CLASS_HEX_COLOR_SCAVENGER, S::CLASS_COLOR_SCAVENGER},
};

// Indexed by the RARITY_ number. Common has to stay first, since the first row also stands in for
// an unknown rarity.
constexpr RarityLook RARITIES[] = {
    {"Common",   "frameCommon",   S::NAME_COLOR_COMMON,   S::RARITY_COLOR_COMMON},
    {"Uncommon", "frameUncommon", S::NAME_COLOR_UNCOMMON, S::RARITY_COLOR_UNCOMMON},
    {"Rare",     "frameRare",     S::NAME_COLOR_RARE,     S::RARITY_COLOR_RARE},
    {"Heroic",   "frameHeroic",   S::NAME_COLOR_HEROIC,   S::RARITY_COLOR_HEROIC},
};

constexpr PictureRun FACES[] = {
    { 1,  9, "faceNeutral", 1},
    {10, 16, "maleFace",    1},
    {17, 20, "femaleFace",  1},
};

// Each family is split over two runs, so ids 9 to 12 carry on at maleHair 5, where ids 1 to 4
// stopped.
constexpr PictureRun HAIR[] = {
    { 1,  4, "maleHair",   1},
    { 5,  8, "femaleHair", 1},
    { 9, 12, "maleHair",   5},
    {13, 16, "femaleHair", 5},
};
// clang-format on

Sprite PictureOf(std::span<const PictureRun> runs, int id) {
    for (const PictureRun& run : runs) {
        if (id >= run.firstID && id <= run.lastID) {
            // The offset within the run is added to its first number: hair 11 lies in the run 9 to
            // 12, so it is maleHair 5 + 11 - 9 = 7.
            return Sprite::Numbered(run.family, run.firstNumber + id - run.firstID);
        }
    }
    // An id outside all runs gets the first picture, faceNeutral 1 or maleHair 1. front() needs at
    // least one run in the table.
    return Sprite::Numbered(runs.front().family, runs.front().firstNumber);
}

}  // namespace

std::string SurvivorData::GetName() const {
    return SurvivorDB::GetFullName(firstNameID, lastNameID);
}

std::string SurvivorData::GetClassName(int classID) {
    return RowOrFirst(CLASSES, classID).name;
}

std::string SurvivorData::GetClassName() const {
    if (IsLeader()) return GetClassName(classID);
    // The brackets join the space and the class name into a std::string first; two bare C strings
    // cannot be added.
    return RowOrFirst(RARITIES, rarity).name + (" " + GetClassName(classID));
}

Color SurvivorData::GetClassColor(int classID) {
    return RowOrFirst(CLASSES, classID).color;
}

std::string SurvivorData::GetClassHexColor(int classID) {
    return RowOrFirst(CLASSES, classID).hexColor;
}

Sprite SurvivorData::GetClassIcon(int classID) {
    return RowOrFirst(CLASSES, classID).icon;
}

Color SurvivorData::GetRarityColor() const {
    return RowOrFirst(RARITIES, rarity).rarityColor;
}

Color SurvivorData::GetNameColor() const {
    return RowOrFirst(RARITIES, rarity).nameColor;
}

Sprite SurvivorData::GetFaceSprite() const {
    return PictureOf(FACES, faceID);
}

Sprite SurvivorData::GetHairSprite() const {
    return PictureOf(HAIR, hairID);
}

Sprite SurvivorData::GetFrameSprite() const {
    return RowOrFirst(RARITIES, rarity).frame;
}

}  // namespace ember
