/*
 * Declares the popup that offers buildings for a ruin, with the measures that its list and its
 * rows share.
 */
#pragma once

#include <vector>

#include "data/camp/Tile.h"
#include "ui/Pooled.h"
#include "ui/popups/Popup.h"

namespace ember {

class ConstructMenuItem;
class ScrollView;
class UpgradeBuildingMenuPanel;

/// Lists what can be built on a ruin, and starts the construction.
class ConstructPopup : public Pooled<ConstructPopup, Popup> {
public:
    static constexpr int POOL_SIZE = 1;
    // Half of a row's height of 140, so the first row starts at the top of the list.
    static constexpr int START_Y = -70;
    // Leaves a gap of 10 between rows.
    static constexpr int INTERVAL_Y = 150;
    // Space below the rows for the footer.
    static constexpr int SCROLL_PADDING = 160;
    static constexpr float LIST_WIDTH = 500;

    void SetData(UpgradeBuildingMenuPanel& panel, Tile& ruin);
    void Show();
    void Refresh();
    void ResetScroll();

    void PurchaseUpgrade(int buildingID);
    void OnClose() { Close(); }

private:
    void BuildContents() override;

    ScrollView* scrollRect = nullptr;
    Object* panelCanvas = nullptr;
    // The rows now on show, replaced as a whole by SetData.
    std::vector<ConstructMenuItem*> constructMenuItems;
    Handle<UpgradeBuildingMenuPanel> buildingsMenuPanel;
    Handle<Tile> tile;
};

}  // namespace ember
