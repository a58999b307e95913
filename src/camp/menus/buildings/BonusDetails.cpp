// How a building's bonus is written, in the buildings tab and in the construction popup.
#include "camp/menus/buildings/UpgradeBuildingMenuItem.h"
#include "data/NumberTexts.h"
#include "data/ResourceColors.h"
#include "data/camp/BuildingData.h"
#include "platform/Numbers.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

std::string AsLevelCap(double levels) {
    return "Max Lv." + NumberText(levels);
}

// Bonuses of this kind are stored as fractions: 0.25 is multiplied by 100 and written as 25
// percent.
std::string AsPercent(double fraction) {
    return "+" + formatShortCurrency(fraction * 100) + "%";
}

std::string AsAmount(double amount) {
    return "+" + formatLongCurrency(amount);
}

// Ties a kind of bonus to its icon, its colour, the BuildingData method that computes it for a
// level, and the function that words the result. A new kind needs one more constant and a case in
// LookOf.
struct BonusLook {
    const char* icon;
    Color color;
    double (BuildingData::*valueAt)(int level) const;
    std::string (*write)(double value);
};

// clang-format off
constexpr BonusLook LEVEL_CAP{"iconLevelUp",  ResourceColors::LEVELUP_COLOR_NORMAL,   &BuildingData::GetBonusProduce,            AsLevelCap};
constexpr BonusLook FOOD     {"iconFood",     ResourceColors::FOOD_COLOR_NORMAL,      &BuildingData::GetBonusProduceFood,        AsPercent};
constexpr BonusLook MATERIALS{"iconMaterial", ResourceColors::MATERIALS_COLOR_NORMAL, &BuildingData::GetBonusProduceMaterials,   AsPercent};
constexpr BonusLook ATTACK   {"iconAP",       ResourceColors::AP_COLOR_NORMAL,        &BuildingData::GetBonusProduceAttackPower, AsPercent};
constexpr BonusLook SPYING   {"iconSpy",      ResourceColors::SP_COLOR_NORMAL,        &BuildingData::GetBonusProduceSpyPower,    AsPercent};
constexpr BonusLook STORAGE  {"iconStorage",  ResourceColors::STORAGE_COLOR_NORMAL,   &BuildingData::GetBonusProduceStorage,     AsAmount};
// clang-format on

const BonusLook* LookOf(int levelUpBonusType) {
    // Several bonus types share a look. Food for all survivors and food for harvesters, for
    // instance, both read as a food percentage, so the row doesn't tell them apart.
    switch (levelUpBonusType) {
        case BuildingData::LEVEL_UP_BONUS_TYPE_MAX_SURVIVOR_LEVEL: return &LEVEL_CAP;
        case BuildingData::LEVEL_UP_BONUS_TYPE_ALL_SURVIVOR_FOOD_PER_MINUTE:
        case BuildingData::LEVEL_UP_BONUS_TYPE_HARVESTER_FOOD_PER_MINUTE: return &FOOD;
        case BuildingData::LEVEL_UP_BONUS_TYPE_ALL_SURVIVOR_MATERIAL_PER_MINUTE:
        case BuildingData::LEVEL_UP_BONUS_TYPE_BUILDER_MATERIAL_PER_MINUTE: return &MATERIALS;
        case BuildingData::LEVEL_UP_BONUS_TYPE_GUARDIAN_AP:
        case BuildingData::LEVEL_UP_BONUS_TYPE_AP: return &ATTACK;
        case BuildingData::LEVEL_UP_BONUS_TYPE_SP:
        case BuildingData::LEVEL_UP_BONUS_TYPE_SCAVENGER_SP: return &SPYING;
        case BuildingData::LEVEL_UP_BONUS_TYPE_STORAGE: return &STORAGE;
        // Types without a look, such as LEVEL_UP_BONUS_TYPE_NONE of a ruin, give null, which
        // callers must check.
        default: return nullptr;
    }
}

}  // namespace

void UpgradeBuildingMenuItem::SetBonusDetails(const BuildingData& building, int buildingLevel, Image& icon,
                                              Label& text, bool bShowNextLevel) {
    const BonusLook* look = LookOf(building.levelUpBonusType);
    // Without a look, the icon and text are left as they were. UpgradeBuildingMenuItem::Refresh
    // therefore hides the icon before it calls this.
    if (!look) return;
    // Calls the look's method on this building through the member pointer, then words the number,
    // so both levels below are written the same way.
    const auto bonusAt = [&](int level) { return look->write((building.*look->valueAt)(level)); };
    icon.SetActive(true);
    icon.sprite = look->icon;
    text.style.color = look->color;
    text.text = bonusAt(buildingLevel);
    // Appends the next level's bonus in green: fractions of 0.25 now and 0.3 next show 25 percent,
    // an arrow, then 30 percent.
    if (bShowNextLevel)
        text.text += " <color=#00FF00FF>=> " + bonusAt(ToInt(buildingLevel + 1.0)) + "</color>";
}

}  // namespace ember
