// How the research screen describes a tech.
#include "data/NumberTexts.h"
#include "data/ResourceColors.h"
#include "data/Rows.h"
#include "data/survivors/SurvivorData.h"
#include "data/techs/TechData.h"
#include "platform/Numbers.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

using T = TechData;

constexpr Color GREEN{0, 1, 0};
constexpr Color YELLOW{1, 0.92F, 0.016F};

// An empty icon means that the tech has no badge of its own, and GetPowerLine then takes icon and
// colour from the tech's class. The views point at string literals, so they stay valid for the
// whole run.
struct Badge {
    std::string_view icon;
    Color color;
};
// GetPowerLine compares a row's icon with this one to recognise food techs, so another badge with
// the same icon would be treated as food.
constexpr Badge FOOD{"iconFood", ResourceColors::FOOD_COLOR_NORMAL};
constexpr Badge GAS{"iconGas", GREEN};
constexpr Badge MATERIALS{"iconMaterial", ResourceColors::MATERIALS_COLOR_NORMAL};
constexpr Badge ATTACK{"iconAP", ResourceColors::AP_COLOR_NORMAL};
constexpr Badge CHEMICAL{"iconChemical", GREEN};
constexpr Badge LEVEL_UP{"iconLevelUp", ResourceColors::LEVELUP_COLOR_NORMAL};
constexpr Badge SUCCESS{"iconSuccess", GREEN};
constexpr Badge STORAGE{"iconStorage", ResourceColors::STORAGE_COLOR_NORMAL};
constexpr Badge SPY{"iconSpy", YELLOW};
constexpr Badge BOOSTER{"iconBooster", GREEN};
/// The plan and the colour of the tech's class.
constexpr Badge PLAN{};

// Plain shows the power as it is, while Percent and Discount show it times 100. A Discount also
// goes without the plus sign.
enum class Figure { Plain, Percent, Discount };
using enum Figure;

/// What is said of a tech by its class.
struct ClassTexts {
    const char* scope;
    const char* planScope;
    const char* planIcon;
};

// clang-format off
constexpr ClassTexts CLASS_TEXTS[] = {
    {"Affects all Camp Leaders", "More Teal Tech Plans",  "iconTealTechPlan"},
    {"Affects all Harvesters",   "More Green Tech Plans", "iconGreenTechPlan"},
    {"Affects all Builders",     "More Blue Tech Plans",  "iconBlueTechPlan"},
    {"Affects all Guardians",    "More Red Tech Plans",   "iconRedTechPlan"},
    {"Affects all Scavengers",   "More Pink Tech Plans",  "iconPinkTechPlan"},
};
// clang-format on

// In the table below, these stand for a class's `scope` and `planScope`.
constexpr std::string_view BY_CLASS = "by class";
// GetTypeText compares scopes with these two markers by content, so neither wording can be used as
// a real scope text.
constexpr std::string_view BY_PLAN = "by plan";

// A row is looked up by its techType and not by its position, because the type numbers have gaps.
// A type without a row has the text "Unknown" and no power line.
struct TypeTexts {
    int techType;
    Badge badge;
    Figure figure;
    std::string_view unit;
    std::string_view scope;
};

// clang-format off
constexpr TypeTexts TEXTS[] = {
  // type                                 badge      figure    unit         scope
    {T::TECH_TYPE_TAP_PLUS_1,             FOOD,      Percent,  "% per tap", "Increases all taps"},
    {T::TECH_TYPE_ENERGY_PLUS,            GAS,       Plain,    " max",      "Increases max Gas"},
    {T::TECH_TYPE_FOOD_PLUS_BASIC,        FOOD,      Percent,  "% / min",   BY_CLASS},
    {T::TECH_TYPE_MATERIAL_PLUS_BASIC,    MATERIALS, Percent,  "% / min",   BY_CLASS},
    {T::TECH_TYPE_TECH_PLANS_PLUS,        PLAN,      Percent,  "% more",    BY_PLAN},
    {T::TECH_TYPE_TAP_PLUS_2,             FOOD,      Percent,  "% per tap", "Increases all taps"},
    {T::TECH_TYPE_POPULATION_COST_DOWN,   FOOD,      Discount, "% cost",    "Reduces population cost"},
    {T::TECH_TYPE_AP_PLUS_BASIC,          ATTACK,    Percent,  "%",         BY_CLASS},
    {T::TECH_TYPE_EXPANSION_COST_DOWN,    MATERIALS, Discount, "% cost",    "Reduces expansion cost"},
    {T::TECH_TYPE_DISCOUNT,               FOOD,      Discount, "% cost",    BY_CLASS},
    {T::TECH_TYPE_NEW_GAME_PLUS,          CHEMICAL,  Percent,  "%",         "More Chemical X yield"},
    {T::TECH_TYPE_LEVEL_CAP_PLUS,         LEVEL_UP,  Plain,    "",          "Increase Max Survivor Level"},
    {T::TECH_TYPE_TAP_PLUS_3,             FOOD,      Percent,  "% per tap", "Increases all taps"},
    {T::TECH_TYPE_TECH_PLANS_FLAT,        PLAN,      Plain,    "",          BY_PLAN},
    {T::TECH_TYPE_FOOD_PLUS_1,            FOOD,      Percent,  "% / min",   BY_CLASS},
    {T::TECH_TYPE_FOOD_LIMIT_1,           FOOD,      Percent,  "% max",     "Bonus food capacity"},
    {T::TECH_TYPE_FOOD_PLUS_ALL,          FOOD,      Percent,  "% / min",   "Affects all Survivors"},
    {T::TECH_TYPE_FOOD_OFFLINE_BONUS,     FOOD,      Percent,  "%",         "Increases production offline"},
    {T::TECH_TYPE_FOOD_LIMIT_2,           FOOD,      Percent,  "% max",     "Bonus food capacity"},
    {T::TECH_TYPE_FOOD_PLUS_2,            FOOD,      Percent,  "% / min",   BY_CLASS},
    {T::TECH_TYPE_MISSION_SUCCESS_1,      SUCCESS,   Plain,    "% success", "Increases success rate"},
    {T::TECH_TYPE_FARM_PLUS,              FOOD,      Percent,  "%",         "Affects specific buildings"},
    {T::TECH_TYPE_MATERIAL_PLUS_1,        MATERIALS, Percent,  "% / min",   BY_CLASS},
    {T::TECH_TYPE_MATERIAL_LIMIT,         MATERIALS, Percent,  "% max",     "Bonus material capacity"},
    {T::TECH_TYPE_MATERIAL_PLUS_ALL,      MATERIALS, Percent,  "% / min",   "Affects all Survivors"},
    {T::TECH_TYPE_MATERIAL_OFFLINE_BONUS, MATERIALS, Percent,  "%",         "Increases production offline"},
    {T::TECH_TYPE_MATERIAL_PLUS_2,        MATERIALS, Percent,  "% / min",   BY_CLASS},
    {T::TECH_TYPE_BUILD_COST_DOWN,        MATERIALS, Discount, "% cost",    "Reduces building cost"},
    {T::TECH_TYPE_MISSION_SUCCESS_2,      SUCCESS,   Plain,    "% success", "Increases success rate"},
    {T::TECH_TYPE_WORKSHOP_PLUS,          MATERIALS, Percent,  "%",         "Affects specific buildings"},
    {T::TECH_TYPE_AP_PLUS_1,              ATTACK,    Percent,  "%",         BY_CLASS},
    {T::TECH_TYPE_TEAM_AP_PLUS_1,         ATTACK,    Percent,  "%",         "Affects team heroes"},
    {T::TECH_TYPE_AP_PLUS_ALL,            ATTACK,    Percent,  "%",         "Affects all Survivors"},
    {T::TECH_TYPE_TEAM_AP_PLUS_2,         ATTACK,    Percent,  "%",         "Affects team heroes"},
    {T::TECH_TYPE_AP_PLUS_2,              ATTACK,    Percent,  "%",         BY_CLASS},
    {T::TECH_TYPE_MISSION_SUCCESS_ALL,    SUCCESS,   Plain,    "% success", "Increases success rate"},
    {T::TECH_TYPE_MISSION_SUCCESS_3,      SUCCESS,   Plain,    "% success", "Increases success rate"},
    {T::TECH_TYPE_AP_PLUS_3,              ATTACK,    Percent,  "%",         BY_CLASS},
    {T::TECH_TYPE_MISSION_RESOURCE_PLUS,  SUCCESS,   Percent,  "%",         "Increases mission resources"},
    {T::TECH_TYPE_STORAGE_PLUS,           STORAGE,   Percent,  "%",         "Affects specific buildings"},
    {T::TECH_TYPE_SPY_PLUS_1,             SPY,       Percent,  "%",         BY_CLASS},
    {T::TECH_TYPE_SUB_MAT_PLUS,           MATERIALS, Percent,  "% / min",   BY_CLASS},
    {T::TECH_TYPE_BOOSTER,                BOOSTER,   Percent,  "%",         "Increases Coffee Booster"},
    {T::TECH_TYPE_SPY_PLUS_2,             SPY,       Percent,  "%",         BY_CLASS},
    {T::TECH_TYPE_MISSION_SUCCESS_4,      SUCCESS,   Plain,    "% success", "Increases success rate"},
    {T::TECH_TYPE_SPY_PLUS_3,             SPY,       Percent,  "%",         BY_CLASS},
};
// clang-format on

std::string FigureText(Figure figure, double power) {
    // The scaling comes before the rounding, so that fractions survive: a Percent power of 0.25 is
    // rounded as 25, not as 0.25. A Plain power of 5 is rounded as 5.
    const std::string number = formatShortCurrency(RoundHalfEven(figure == Plain ? power : power * 100));
    // A discount keeps whatever sign its number has; the other figures get a plus in front.
    return figure == Discount ? number : "+" + number;
}

}  // namespace

std::string TechData::GetTypeText() const {
    const TypeTexts* texts = FindRow(TEXTS, &TypeTexts::techType, techType);
    if (!texts) return "Unknown";
    // A fixed text is returned before classType is looked at, so such a tech has its text even
    // when its class is unknown.
    if (texts->scope != BY_CLASS && texts->scope != BY_PLAN) return std::string(texts->scope);

    // The class table is indexed directly below, so an unknown class has to leave here.
    // GetPowerLine falls back to the first row instead.
    if (!HasRow(CLASS_TEXTS, classType)) return "Unknown";
    // The leader's basic material tech is the one exception to the class wording. Without this
    // test it would read "Affects all Camp Leaders".
    if (techType == TECH_TYPE_MATERIAL_PLUS_BASIC && classType == SurvivorData::CLASS_LEADER) {
        return "Affects all Survivors";
    }
    // Only the two markers get this far, so a scope that is not BY_CLASS must be BY_PLAN.
    return texts->scope == BY_CLASS ? CLASS_TEXTS[classType].scope : CLASS_TEXTS[classType].planScope;
}

// Two classes are at work here: classID decides only between the tap and the minute wording, while
// the tech's own classType picks the icon and colour of a plan. The level comes from the caller,
// so a line can be made for any level, not just the player's.
std::optional<TechData::PowerLine> TechData::GetPowerLine(int techLevel, bool bShowNextLevel,
                                                          int classID) const {
    const TypeTexts* texts = FindRow(TEXTS, &TypeTexts::techType, techType);
    if (!texts) return std::nullopt;

    // A leader's food comes by the tap.
    const bool bTapped =
        classID == SurvivorData::CLASS_LEADER && texts->badge.icon == FOOD.icon && texts->unit == "% / min";
    // Only food rows in "% / min" change their unit for a leader; "% max" and "% per tap" stay,
    // and so does "% / min" for materials. The unit is copied into a std::string so that it can be
    // joined to the texts below with a plus.
    const std::string unit(bTapped ? "% / tap" : texts->unit);
    // With a baseBonus of 0.25, level 2 and the unit "% / min", the power is 0.5 and the text
    // starts with "+50% / min". The space at the end parts it from the arrow and remains when no
    // next level follows.
    std::string text = FigureText(texts->figure, GetPower(techLevel)) + unit + " ";
    if (bShowNextLevel) {
        // The sum is done in double, so the largest int level does not overflow before ToInt
        // converts it. GetPower caps the level at maxLevel, so a tech with a maxLevel of 5 shows
        // the same figure on both sides of the arrow at level 5.
        text += "<color=#00FF00>=> " + FigureText(texts->figure, GetPower(ToInt(techLevel + 1.0))) + unit +
                "</color>";
    }
    if (!texts->badge.icon.empty())
        return PowerLine{Sprite(std::string(texts->badge.icon)), texts->badge.color, text};
    // Icon and colour both fall back to the leader's for an unknown class, so they still match
    // each other.
    return PowerLine{RowOrFirst(CLASS_TEXTS, classType).planIcon, SurvivorData::GetClassColor(classType),
                     text};
}

void TechData::SetPowerIconAndText(const TechData& data, Image& powerIcon, Label& powerText, int techLevel,
                                   bool bShowNextLevel, int classID) {
    const auto line = data.GetPowerLine(techLevel, bShowNextLevel, classID);
    // For an unknown type both widgets keep what they showed before. A caller that reuses them for
    // another tech has to clear or hide them itself.
    if (!line) return;
    powerIcon.sprite = line->icon;
    // This is the base colour of the label; the next level's part carries its own colour tag
    // inside the text.
    powerText.style.color = line->color;
    powerText.text = line->text;
}

}  // namespace ember
