/*
 * Shows one building of the construction popup, either as an offer with its price or as a locked
 * riddle. SetBuildingID picks the building and has to come before Refresh or a purchase, as both
 * use the stored data. The lock and price rules are static, so ConstructPopup applies the very
 * same ones when it takes the payment.
 */
#include "camp/menus/buildings/ConstructMenuItem.h"

#include "camp/menus/buildings/ConstructPopup.h"
#include "camp/menus/buildings/UpgradeBuildingMenuItem.h"
#include "core/MainThread.h"
#include "data/camp/BuildingDB.h"
#include "platform/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

constexpr Color UNLOCKED_COLOR{0, 1, 1, 1};

}  // namespace

// With softResetsReq at 2, players with 0 or 1 resets are locked out and the row names colony #3,
// the one reached by the second reset.
bool ConstructMenuItem::IsLocked(const BuildingData& building) {
    return MainThread::GetInstance().GetTotalSoftResets() < building.softResetsReq;
}

double ConstructMenuItem::PriceOf(const BuildingData& building) {
    return building.GetCost(1, MainThread::GetInstance().GetCurrentRoomID(), 1);
}

void ConstructMenuItem::SetBuildingID(int buildingID) {
    buildingData = BuildingDB::GetInstance().GetBuildingData(buildingID);
    Refresh();
}

void ConstructMenuItem::Refresh() {
    IsLocked(*buildingData) ? ShowLocked() : ShowOffer();
}

// Bonus and price are those of level 1, at which a new building starts. A price equal to the stock
// counts as affordable.
void ConstructMenuItem::ShowOffer() {
    portrait->sprite = BuildingDB::GetBuildingPhoto(buildingData->buildingID);
    buildingNameText->text = ToUpper(buildingData->name);
    buildingNameText->style.color = buildingNameBar->color = UNLOCKED_COLOR;
    buildingDescText->text = buildingData->description;
    UpgradeBuildingMenuItem::SetBonusDetails(*buildingData, 1, *bonusIcon, *bonusText, false);
    const double price = PriceOf(*buildingData);
    costText->text = formatShortCurrency(price);
    upgradeButton->SetAffordable(price <= MainThread::GetInstance().GetMaterials());
}

void ConstructMenuItem::ShowLocked() {
    portrait->sprite = "unknownPhoto";
    buildingNameText->text = "??????";
    buildingNameText->style.color = buildingNameBar->color = SurvivorData::RARITY_COLOR_COMMON;
    buildingDescText->text =
        "Unlocked after founding Survivor Colony #" + std::to_string(buildingData->softResetsReq + 1) + ".";
    bonusIcon->SetActive(false);
    costText->text = "LOCKED";
    upgradeButton->SetAffordable(false);
}

// The popup does the buying, since it holds the tile to build on.
void ConstructMenuItem::PurchaseUpgrade() {
    constructPopup->PurchaseUpgrade(buildingData->buildingID);
}

}  // namespace ember
