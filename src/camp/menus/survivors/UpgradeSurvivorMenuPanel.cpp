/*
 * Builds and updates the survivors tab for the current camp. Init lays out the rows and records
 * the population and its level; Refresh compares the camp with those records and either calls Init
 * again or lets UpdateUI refresh the rows in place. UpdateUI also gathers the notices of the
 * recruit and population rows into one for the tab. A change of multiplier is stored in
 * MainThread, where the rows read it when they refresh.
 */
#include "camp/menus/survivors/UpgradeSurvivorMenuPanel.h"

#include "camp/menus/CampUpgradeRows.h"
#include "camp/menus/CurrentCamp.h"
#include "camp/menus/survivors/SummonSurvivorMenuItem.h"
#include "camp/menus/survivors/UpgradeSurvivorMenuItem.h"
#include "core/MainThread.h"
#include "data/survivors/SurvivorDB.h"
#include "platform/Numbers.h"
#include "platform/widgets/Label.h"

namespace ember {

void UpgradeSurvivorMenuPanel::Init() {
    // Comes first, because the loop below dereferences the survivor list, which may be null until
    // the camp has a leader.
    EnsureLeader();
    const RoomData& room = CurrentCamp();
    lastPopulationLevelChecked = room.populationLevel;
    lastPopulationChecked = mainThread.GetPopulation(room.roomID);
    totalSurvivorsText->text =
        std::to_string(lastPopulationChecked) + "/" + NumberText(room.GetMaxPopulation());

    ReturnRows();
    int place = 0;
    for (const std::string& survivorID : *mainThread.GetRoomSurvivors(room.roomID)) {
        auto& row = UpgradeSurvivorMenuItem::Take(*panelCanvas, RowPosition(place++));
        // By now place has moved on, so the row at position 0 gets number 1.
        row.SetSurvivorData(place, *mainThread.GetSurvivorData(survivorID));
        upgradeSurvivorItems.push_back(&row);
    }
    if (lastPopulationChecked < room.GetMaxPopulation())
        summonNewSurvivorItem = &SummonSurvivorMenuItem::Take(*panelCanvas, RowPosition(place++));
    upgradePopulationItem = &UpgradePopulationMenuItem::Take(*panelCanvas, RowPosition(place));
    // Here place is the index of the last row: with 3 survivors and a free spot, the recruit row
    // is 3 and the population row 4.
    FitList(place, SCROLL_PADDING);

    ShowMultiplier();
    UpdateUI();
}

void UpgradeSurvivorMenuPanel::EnsureLeader() {
    RoomData& room = CurrentCamp();
    const auto* survivorIDs = mainThread.GetRoomSurvivors(room.roomID);
    if (survivorIDs && !survivorIDs->empty()) return;
    room.autoInc = std::max(room.autoInc, 1);  // number 0 is the leader's
    // For room 0 this makes the ID 0:0, which the tutorial looks up.
    mainThread.AddSurvivor(SurvivorDB::GetInstance().MakeSurvivor(
        std::to_string(room.roomID) + ":0", SurvivorData::RARITY_COMMON, SurvivorData::CLASS_LEADER));
}

void UpgradeSurvivorMenuPanel::ReturnRows() {
    // Each member is emptied before its rows are hidden, so no pointer to a returned row stays
    // behind.
    for (UpgradeSurvivorMenuItem* row : std::exchange(upgradeSurvivorItems, {})) row->HideUI();
    if (auto* row = std::exchange(summonNewSurvivorItem, nullptr)) row->HideUI();
    if (auto* row = std::exchange(upgradePopulationItem, nullptr)) row->HideUI();
}

void UpgradeSurvivorMenuPanel::Refresh() {
    const RoomData& room = CurrentCamp();
    const bool bSameRows = room.populationLevel == lastPopulationLevelChecked &&
                           mainThread.GetPopulation(room.roomID) == lastPopulationChecked;
    bSameRows ? UpdateUI() : Init();
}

void UpgradeSurvivorMenuPanel::UpdateUI() {
    maxSurvivorLevelText->text = "Lv." + std::to_string(ToInt(CurrentCamp().GetMaxSurvivorLevel()));
    for (UpgradeSurvivorMenuItem* row : upgradeSurvivorItems) row->Refresh();

    bool bNotice = false;
    if (summonNewSurvivorItem) {
        summonNewSurvivorItem->Refresh();
        bNotice |= summonNewSurvivorItem->HasNotice();
    }
    if (upgradePopulationItem) {
        upgradePopulationItem->SetActive(bShowPopulationItem);
        upgradePopulationItem->Refresh();
        // A hidden population row must not raise the tab's notice.
        bNotice |= bShowPopulationItem && upgradePopulationItem->HasNotice();
    }
    ShowNotice(bNotice);
}

void UpgradeSurvivorMenuPanel::ToggleMultiplier() {
    AssetManager::PlayClickAltSFX();
    const auto& cycle = MainThread::UPGRADE_MULTIPLIERS;
    const auto current = std::ranges::find(cycle, mainThread.GetUpgradePanelMultiplier());
    // Both the last entry (distance 1) and a value missing from the cycle (distance 0) lead back
    // to the front.
    mainThread.SetUpgradePanelMultiplier(cycle.end() - current > 1 ? current[1] : cycle.front());
    ShowMultiplier();
    RedrawCamp();
}

void UpgradeSurvivorMenuPanel::ShowMultiplier() {
    const int multiplier = mainThread.GetUpgradePanelMultiplier();
    multiplierText->text =
        multiplier == UpgradeSurvivorMenuItem::UP_TO_NEXT_PERK ? "PERK" : "x" + std::to_string(multiplier);
}

}  // namespace ember
