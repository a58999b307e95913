/*
 * Fills one invention's row and passes its button on to the panel. Refresh reads the level and
 * data again, derives the cost from the level, then writes the texts, so it can be called after
 * any change of level, Chemical X or mode. The row spends nothing itself: TrophyPanel asks the
 * question and carries out the purchase.
 */
#include "options/inventions/TrophyMenuItem.h"

#include "core/MainThread.h"
#include "data/Rows.h"
#include "data/techs/TrophyDB.h"
#include "options/inventions/TrophyPanel.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {
namespace {

// Ties a power's subtype to the markup colour and the icon that ShowPower uses.
struct PowerLook {
    int subType;
    const char* color;
    const char* icon;
};

// clang-format off
constexpr PowerLook POWER_LOOKS[] = {
    {TrophyData::SUBTYPE_TAP,                  "#FF8400", "iconFood"},
    {TrophyData::SUBTYPE_FOOD,                 "#FF8400", "iconFood"},
    {TrophyData::SUBTYPE_MATERIALS,            "#00A0FF", "iconMaterial"},
    {TrophyData::SUBTYPE_ATTACK_POWER,         "#99D9EA", "iconAP"},
    {TrophyData::SUBTYPE_SPY_POWER,            "#EEE246", "iconSpy"},
    {TrophyData::SUBTYPE_TEAL_TECH_PLANS,      "#00FFFF", "iconTealTechPlan"},
    {TrophyData::SUBTYPE_GREEN_TECH_PLANS,     "green",   "iconGreenTechPlan"},
    {TrophyData::SUBTYPE_BLUE_TECH_PLANS,      "#6652FF", "iconBlueTechPlan"},
    {TrophyData::SUBTYPE_RED_TECH_PLANS,       "red",     "iconRedTechPlan"},
    {TrophyData::SUBTYPE_PINK_TECH_PLANS,      "magenta", "iconPinkTechPlan"},
    {TrophyData::SUBTYPE_STORAGE,              "#B9824C", "iconStorage"},
    {TrophyData::SUBTYPE_BUILDING_TIME_REDUCE, "#999999", "iconTime"},
};
// clang-format on

std::string PowerText(const TrophyData& data, int level) {
    // Powers are stored as fractions: 0.25 is multiplied to 25 and shown with a plus and a percent
    // sign. Building time is the exception, shown as a duration with a minus.
    const double power = data.GetPower(level);
    if (data.subType == TrophyData::SUBTYPE_BUILDING_TIME_REDUCE) return "-" + formatBigTime(power);
    return "+" + formatTinyCurrency(power * 100) + "%";
}

}  // namespace

void TrophyMenuItem::SetTrophyID(int id) {
    trophyID = id;
    Refresh();
}

void TrophyMenuItem::Refresh() {
    trophyLevel = MainThread::GetInstance().GetTrophyLevel(trophyID);
    // The pointer is used below without a null check. TrophyPanel::Init keeps to this by skipping
    // ids that have no data.
    data = TrophyDB::GetInstance().GetTrophyData(trophyID);
    upgradeCost = TrophyData::GetCost(trophyLevel);

    trophyNameText->text = ToUpper(data->name);
    levelText->text = "Lv." + std::to_string(trophyLevel);
    scopeText->text = data->GetTypeText();
    description->text = data->description;
    ShowPower();
    ShowPrice();
}

void TrophyMenuItem::ShowPower() {
    const PowerLook* look = FindRow(POWER_LOOKS, &PowerLook::subType, data->subType);
    if (!look) return;
    powerIcon->sprite = look->icon;
    // Shows the present power and the next level's, so a row at level 3 compares 3 with 4. Adding
    // 1.0 makes the sum a double, which cannot overflow as an int would.
    powerText->text = std::string("<color=") + look->color + ">" + PowerText(*data, trophyLevel) +
                      "</color><color=#00FF00> => " + PowerText(*data, ToInt(trophyLevel + 1.0)) + "</color>";
}

void TrophyMenuItem::ShowPrice() {
    // Needs trophyPanel to be set first. Both branches write caption, price and icon, because the
    // same button switches back and forth between modes.
    if (trophyPanel->bRecycleMode) {
        upgradeButton->caption->text = "RECYCLE";
        upgradeButton->SetTone(Tone::Red);
        upgradeCostText->text = std::to_string(TrophyData::RECYCLE_COST);
        upgradeCostIcon->sprite = "iconGem";
    } else {
        upgradeButton->caption->text = "UPGRADE";
        upgradeButton->SetAffordable(MainThread::GetInstance().GetChemicals() >= upgradeCost);
        upgradeCostText->text = formatTinyCurrency(upgradeCost);
        upgradeCostIcon->sprite = "iconChemical";
    }
}

void TrophyMenuItem::OnPurchase() {
    trophyPanel->bRecycleMode ? OnRecycle() : OnUpgrade();
}

void TrophyMenuItem::OnUpgrade() {
    // Compares the current Chemical X with the cost from the last Refresh. Holding exactly the
    // cost is enough.
    if (MainThread::GetInstance().GetChemicals() < upgradeCost) {
        return trophyPanel->RefuseForChemicals("NOT ENOUGH CHEMICAL X", "NEEDS ", upgradeCost);
    }
    trophyPanel->OnUpgradeTrophy(trophyID, trophyLevel, data->name, upgradeCost, *this);
}

void TrophyMenuItem::OnRecycle() {
    trophyPanel->OnRecycleTrophy(trophyID, trophyLevel, data->name);
}

}  // namespace ember
