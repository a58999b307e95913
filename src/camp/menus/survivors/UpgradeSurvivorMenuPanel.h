#pragma once

#include <vector>

#include "camp/menus/CampTab.h"

namespace ember {

class Label;
class SummonSurvivorMenuItem;
class UpgradePopulationMenuItem;
class UpgradeSurvivorMenuItem;

/// The survivors tab: a row for each survivor of the camp, the recruit row while there is room, and the
/// population row.
class UpgradeSurvivorMenuPanel final : public CampTab {
public:
    static constexpr int SCROLL_PADDING = 375;

    bool bShowPopulationItem = true;
    std::vector<UpgradeSurvivorMenuItem*> upgradeSurvivorItems;
    /// Null while the camp is full.
    SummonSurvivorMenuItem* summonNewSurvivorItem = nullptr;
    UpgradePopulationMenuItem* upgradePopulationItem = nullptr;

    /// Rebuilds the list.
    void Init();
    /// Redraws the list, and rebuilds it if the population or its limit has changed.
    void Refresh();
    void UpdateUI();
    void ToggleMultiplier();

private:
    void Build() override;
    void EnsureLeader();
    void ReturnRows();
    void ShowMultiplier();

    Label* multiplierText = nullptr;
    Label* totalSurvivorsText = nullptr;
    Label* maxSurvivorLevelText = nullptr;
    int lastPopulationLevelChecked = 0;
    int lastPopulationChecked = 0;
};

}  // namespace ember
