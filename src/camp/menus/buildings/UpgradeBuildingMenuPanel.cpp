#include "camp/menus/buildings/UpgradeBuildingMenuPanel.h"

#include "camp/menus/CampUpgradeRows.h"
#include "camp/menus/CurrentCamp.h"
#include "camp/menus/buildings/UpgradeBuildingMenuItem.h"
#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/protocol/Shop.h"
#include "platform/widgets/Label.h"

namespace ember {

void UpgradeBuildingMenuPanel::Init() {
    RoomData& room = CurrentCamp();
    room.CheckExpansions();
    mainThread.RecalculateRoom(room.roomID);
    lastExpansionChecked = room.expansionLevel;

    ReturnRows();
    for (auto& [cell, tile] : room.GetTiles()) {
        if (!tile.IsClaimed() || tile.buildingID == 0) continue;
        auto& row = UpgradeBuildingMenuItem::Take(*panelCanvas, RowPosition(tile.expansionID));
        row.buildingsMenuPanel = this;
        row.SetTile(tile.expansionID + 1, tile);
        upgradeBuildingItems.push_back(&row);
    }
    const int lastPlace = static_cast<int>(upgradeBuildingItems.size());
    expansionItem = &UpgradeExpansionMenuItem::Take(*panelCanvas, RowPosition(lastPlace));
    if (room.roomID + 1 < MAX_CAMPS)
        unlockNewRoomItem = &UnlockNewRoomMenuItem::Take(*panelCanvas, RowPosition(lastPlace));
    fullyGrownNote_->GetObject().position = RowPosition(lastPlace);
    FitList(lastPlace, SCROLL_PADDING);
    Refresh();
}

void UpgradeBuildingMenuPanel::ReturnRows() {
    for (UpgradeBuildingMenuItem* row : std::exchange(upgradeBuildingItems, {})) row->HideUI();
    if (auto* row = std::exchange(expansionItem, nullptr)) row->HideUI();
    if (auto* row = std::exchange(unlockNewRoomItem, nullptr)) row->HideUI();
}

void UpgradeBuildingMenuPanel::Refresh() {
    RefreshAs(GetObject().IsActiveSelf());
}

void UpgradeBuildingMenuPanel::RefreshAs(bool bOpen) {
    if (!expansionItem || CurrentCamp().expansionLevel != lastExpansionChecked) return Init();

    // A closed tab keeps only its count and its button's notice up to date, every tick; its rows catch up
    // as it opens.
    bRowsBehind = !bOpen;
    bool bNotice = RefreshLastRow();
    totalConstructions = 0;
    for (UpgradeBuildingMenuItem* row : upgradeBuildingItems) {
        if (bOpen) row->Refresh();
        if (row->IsConstructing()) ++totalConstructions;
        bNotice |= bOpen ? row->HasNotice() : row->IsReadyToCollect();
    }
    totalBuildersText->text =
        std::to_string(totalConstructions) + "/" + std::to_string(MAX_CONSTRUCTIONS) + " Constructions";
    ShowNotice(bNotice);
}

void UpgradeBuildingMenuPanel::RefreshCamp() {
    if (bRowsBehind) RefreshAs(true);
    CampTab::RefreshCamp();
}

bool UpgradeBuildingMenuPanel::RefreshLastRow() {
    const bool bCanGrow = CurrentCamp().expansionLevel < CurrentCamp().GetMaxExpansions();
    expansionItem->SetActive(bCanGrow && bShowExpandItem);
    expansionItem->Refresh();
    if (unlockNewRoomItem) bCanGrow ? unlockNewRoomItem->SetActive(false) : unlockNewRoomItem->Refresh();

    const bool bCanSettle = unlockNewRoomItem && unlockNewRoomItem->GetObject().IsActiveSelf();
    fullyGrownNote_->SetActive(!bCanGrow && !bCanSettle);
    return bCanSettle ? unlockNewRoomItem->HasNotice()
                      : bCanGrow && bShowExpandItem && expansionItem->HasNotice();
}

void UpgradeBuildingMenuPanel::SpeedUp(UpgradeBuildingMenuItem& row, int cost) {
    if (bSubmitting) return;
    upgradeBuildingMenuItem = &row;
    if (mainThread.GetGems() < cost) {
        AssetManager::PlayClickAltSFX();
        mainThread.AddNotification({.type = NotificationData::TYPE_ERROR,
                                    .title = "NOT ENOUGH GEMS",
                                    .icon = "iconGem",
                                    .portait = "freeGemsPhoto",
                                    .subtitle = "REQUIRES " + formatShortCurrency(cost) + " GEMS",
                                    .description = "You need more gems to speed up this construction."});
        return;
    }
    ServerRequest(this, "shop.php")
        .Param("si", std::string(protocol::SKU_SPEED_UP))
        .Param("c", cost)
        .Guard(bSubmitting)
        .Overlay()
        .ReadErrorBody()
        .Send(
            [tile = row.tile](const ServerReply& reply) {
                MainThread& game = MainThread::GetInstance();
                game.SetGems(reply.Int("g"));
                if (tile) UpgradeBuildingMenuItem::FinishNow(*tile);
                // The server has taken the gems, so what they bought cannot wait for the next tick.
                game.SaveCurrentRoomData();
            },
            [this] { OnSpeedUpSuccess(); });
}

void UpgradeBuildingMenuPanel::OnSpeedUpSuccess() {
    upgradeBuildingMenuItem->SpeedUpComplete();
}

}  // namespace ember
