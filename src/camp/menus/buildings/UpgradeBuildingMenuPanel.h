#pragma once

#include <vector>

#include "camp/menus/CampTab.h"
#include "core/PlayerState.h"

namespace ember {

class Label;
class UnlockNewRoomMenuItem;
class UpgradeBuildingMenuItem;
class UpgradeExpansionMenuItem;

/// The buildings tab: a row for each building and ruin of the camp, then the expansion row or, once the camp
/// can grow no more, the new-camp row.
class UpgradeBuildingMenuPanel final : public CampTab {
public:
    static constexpr int MAX_CAMPS = PlayerState::MAX_ROOMS;
    static constexpr int MAX_CONSTRUCTIONS = 5;
    static constexpr int SCROLL_PADDING = 175;

    bool bShowExpandItem = true;
    /// In the order of their cells; on the screen they stand in the order in which they were claimed.
    std::vector<UpgradeBuildingMenuItem*> upgradeBuildingItems;
    UpgradeExpansionMenuItem* expansionItem = nullptr;
    /// Null in the last camp.
    UnlockNewRoomMenuItem* unlockNewRoomItem = nullptr;

    /// Claims the land that the camp has paid for, and rebuilds the list.
    void Init();
    /// Redraws the list, and rebuilds it if the camp has expanded. While the tab is closed, only its notice.
    void Refresh();
    /// A finished construction keeps its place until it is collected.
    bool IsConstructionAvailable() const { return totalConstructions < MAX_CONSTRUCTIONS; }

    /// Has the server take `cost` gems, and then finishes the row's upgrade.
    void SpeedUp(UpgradeBuildingMenuItem& row, int cost);

private:
    void Build() override;
    void RefreshCamp() override;
    void RefreshAs(bool bOpen);
    void ReturnRows();
    /// Says whether the row that it shows has a notice.
    bool RefreshLastRow();
    void OnSpeedUpSuccess();

    Label* totalBuildersText = nullptr;
    Label* fullyGrownNote_ = nullptr;
    UpgradeBuildingMenuItem* upgradeBuildingMenuItem = nullptr;  ///< the last one sped up
    int lastExpansionChecked = 0;
    int totalConstructions = 0;
    bool bSubmitting = false;
    bool bRowsBehind = false;
};

}  // namespace ember
