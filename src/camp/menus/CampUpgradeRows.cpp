/*
 * Rows that sell something to the current camp: more ground, a higher population limit, or the
 * next camp. In each, Refresh shows whether the purchase is possible, and PurchaseUpgrade, run by
 * the row's button, checks again before it takes the payment, applies the upgrade and saves. The
 * first two stay in the same camp and redraw it; the last one moves the player to the new camp.
 */
#include "camp/menus/CampUpgradeRows.h"

#include "camp/menus/CurrentCamp.h"
#include "core/MainThread.h"
#include "platform/Numbers.h"
#include "platform/widgets/Label.h"

namespace ember {

void UpgradeExpansionMenuItem::Build() {
    BuildOffer(GetObject(), "iconExpand", "EXPAND TERRITORY");
    descText = BuildExplanation(GetObject(), "descText");
    BuildRow(GetObject(), "EXPAND", "iconMaterial", HANDLER(PurchaseUpgrade));
}

bool UpgradeExpansionMenuItem::IsPossible() const {
    const RoomData& room = CurrentCamp();
    // Holding exactly the price is enough, but an unfinished building blocks the purchase whatever
    // the stock.
    return room.GetUpgradeExpansionCost() <= mainThread.GetMaterials() && !room.HasUnfinishedBuilding();
}

void UpgradeExpansionMenuItem::Refresh() {
    ShowPossible(IsPossible());
    if (CurrentCamp().HasUnfinishedBuilding()) {
        costText->text = "N/A";
        descText->text =
            "You have <color=#FF0000>RUINED BUILDINGS</color> that need to be replaced. "
            "<color=#00FF00>REPLACE</color> those buildings first in order to expand your borders.";
    } else {
        costText->text = formatShortCurrency(CurrentCamp().GetUpgradeExpansionCost());
        descText->text =
            "Increase the size of your camp. Larger camps include more buildings, and can expand into a new "
            "camp.";
    }
}

void UpgradeExpansionMenuItem::PurchaseUpgrade() {
    // The stock may have changed since the row was drawn, so the tap is judged on current values.
    // A refusal only plays a sound.
    if (!IsPossible()) return AssetManager::PlayClickAltSFX();
    AssetManager::PlayAchievementSFX();
    // The price is asked for while the camp still has its old size; after UpgradeExpansion it
    // could be that of the next step.
    mainThread.AddMaterials(-CurrentCamp().GetUpgradeExpansionCost());
    mainThread.UpgradeExpansion(mainThread.GetCurrentRoomID());
    // The redraw claims the new ground's tiles, which go in the same flush.
    RedrawCamp();
    mainThread.SaveData();
}

void UpgradePopulationMenuItem::Build() {
    BuildOffer(GetObject(), "iconPopulation", "POPULATION LIMIT");
    popText = BuildExplanation(GetObject(), "popText");
    BuildRow(GetObject(), "INCREASE", "iconFood", HANDLER(PurchaseUpgrade));
}

void UpgradePopulationMenuItem::Refresh() {
    const RoomData& room = CurrentCamp();
    const double price = room.GetUpgradePopulationCost();
    ShowPossible(price <= mainThread.GetFood());
    costText->text = formatShortCurrency(price);
    // With a limit of 12 this reads 12 Survivors => 13 Survivors, in green from the arrow on.
    popText->text = NumberText(room.GetMaxPopulation()) + " Survivors <color=#00FF00FF>=> " +
                    NumberText(room.GetMaxPopulation() + 1) + " Survivors</color>";
}

void UpgradePopulationMenuItem::PurchaseUpgrade() {
    // Held in a local so that the check and the charge use the same price.
    const double price = CurrentCamp().GetUpgradePopulationCost();
    if (price > mainThread.GetFood()) return AssetManager::PlayClickAltSFX();
    AssetManager::PlayAchievementSFX();
    mainThread.AddFood(-price);
    mainThread.UpgradePopulation(mainThread.GetCurrentRoomID());
    mainThread.SaveData();
    RedrawCamp();
}

void UnlockNewRoomMenuItem::Build() {
    Object& container = GetObject().AddLayer("container");
    BuildOffer(container, "iconCamp", "FIND A NEW CAMP");
    BuildExplanation(container, "description",
                     "This camp is as large as it gets. Send out scouts to settle another one farther away.");
    BuildRow(container, "SETTLE", "iconMaterial", HANDLER(PurchaseUpgrade));
}

int UnlockNewRoomMenuItem::NextRoomID() const {
    return mainThread.GetCurrentRoomID() + 1;
}

bool UnlockNewRoomMenuItem::IsPossible() const {
    return RoomData::GetRoomCost(NextRoomID()) <= mainThread.GetMaterials() &&
           !mainThread.IsRoomUnlocked(NextRoomID());
}

void UnlockNewRoomMenuItem::Refresh() {
    // Once the next camp is unlocked there is nothing left to sell here, so the row goes.
    SetActive(!mainThread.IsRoomUnlocked(NextRoomID()));
    ShowPossible(IsPossible());
    costText->text = formatShortCurrency(RoomData::GetRoomCost(NextRoomID()));
}

void UnlockNewRoomMenuItem::PurchaseUpgrade() {
    // A next camp that is already unlocked is refused too, so it is not paid for twice.
    if (!IsPossible()) return;
    // Fixed before GoToRoom, as NextRoomID counts from the current room and would move on with it.
    const int nextRoomID = NextRoomID();
    mainThread.AddMaterials(-RoomData::GetRoomCost(nextRoomID));
    mainThread.UnlockRoom(nextRoomID);
    // The camp being left is saved while it is still the current one.
    mainThread.SaveCurrentRoomData();
    mainThread.GoToRoom(
        nextRoomID,
        {.type = NotificationData::TYPE_REWARD,
         .title = "NEW CAMP UNLOCKED!!",
         .icon = "iconMaterial",
         .portait = "newRoomPhoto",
         .subtitle = "YOU FOUND A NEW CAMP!",
         .description =
             "Always remember, faraway camps cost a lot more to upgrade, but generate more resources."});
}

}  // namespace ember
