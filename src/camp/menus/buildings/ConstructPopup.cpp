/*
 * Fills the list of buildings for one ruin and turns a tap into a construction. SetData stores the
 * panel and the tile that PurchaseUpgrade later uses, so it must come first. A purchase only marks
 * the tile and sets its end time; UpgradeBuildingMenuItem::Collect puts the finished building in
 * place.
 */
#include "camp/menus/buildings/ConstructPopup.h"

#include "camp/menus/CurrentCamp.h"
#include "camp/menus/buildings/ConstructMenuItem.h"
#include "camp/menus/buildings/UpgradeBuildingMenuPanel.h"
#include "core/MainThread.h"
#include "data/camp/BuildingDB.h"
#include "platform/widgets/ScrollView.h"

namespace ember {

void ConstructPopup::SetData(UpgradeBuildingMenuPanel& panel, Tile& ruin) {
    buildingsMenuPanel = &panel;
    tile = &ruin;
    // The list is emptied as the old rows are hidden, so a second SetData doesn't leave rows
    // listed twice.
    for (ConstructMenuItem* row : std::exchange(constructMenuItems, {})) row->HideUI();
    int place = 0;
    for (const int buildingID : BuildingDB::constructList) {
        auto& row =
            ConstructMenuItem::Take(*panelCanvas, {0, static_cast<float>(START_Y - INTERVAL_Y * place++)});
        row.constructPopup = this;
        row.SetBuildingID(buildingID);
        constructMenuItems.push_back(&row);
    }
    panelCanvas->size = {LIST_WIDTH, static_cast<float>(INTERVAL_Y * place + SCROLL_PADDING)};
}

void ConstructPopup::Show() {
    Open();
    ResetScroll();
}

void ConstructPopup::Refresh() {
    for (ConstructMenuItem* row : constructMenuItems) row->Refresh();
}

void ConstructPopup::ResetScroll() {
    scrollRect->ScrollToTop();
}

void ConstructPopup::PurchaseUpgrade(int buildingID) {
    MainThread& mainThread = MainThread::GetInstance();
    const BuildingData& building = *BuildingDB::GetInstance().GetBuildingData(buildingID);
    const double price = ConstructMenuItem::PriceOf(building);
    // Lock and price are tested before anything is changed, so a refused tap costs nothing and
    // leaves the popup open.
    if (ConstructMenuItem::IsLocked(building) || price > mainThread.GetMaterials())
        return AssetManager::PlayClickAltSFX();

    tile->SetBuildingEndTime(MathLibrary::GetNowInSeconds() +
                             building.GetBuildTime(1, mainThread.GetCurrentRoomID(), true));
    // The tile's buildingID stays as it is until the work is collected; the chosen building waits
    // in buildingIDReplace.
    tile->SetBuildingIDReplace(buildingID);
    mainThread.AddMaterials(-price);
    RedrawCamp();
    buildingsMenuPanel->Init();
    AssetManager::PlayBuySFX();
    OnClose();
}

}  // namespace ember
