/*
 * Fills the soft reset panel with the current figures and carries the player through the reset.
 * Each ShowUI refreshes the figures before the panel slides in. Below the minimum of camps the
 * footer button only explains what is needed; from there on it asks for confirmation, and only the
 * confirmed answer performs the reset and leaves for the first room.
 */
#include "options/colony/SoftResetPanel.h"

#include "core/MainThread.h"
#include "platform/Numbers.h"
#include "ui/popups/BasicConfirmPopupScript.h"

namespace ember {

void SoftResetPanel::Share::Show(std::string what, double chemicals) const {
    label->text = std::move(what);
    value->text = formatLongCurrency(chemicals);
}

// Refresh comes first, so the list slides in with the right button and no figures from an earlier
// visit.
void SoftResetPanel::ShowUI() {
    Refresh();
    SlideListIn();
    ShowDescription();
}

void SoftResetPanel::Refresh() {
    const MainThread& game = MainThread::GetInstance();
    // The same test lights softResetNotice in the hub, so the mark and the unlocked button appear
    // at the same number of camps. Reaching the minimum exactly is enough.
    const bool bUnlocked = game.GetTotalRooms() >= MainThread::MINIMUM_ROOMS_TO_SOFT_RESET;
    lockButton->SetActive(!bUnlocked);
    normalResetButton->SetActive(bUnlocked);
    totalChemicalsText->text = formatLongCurrency(game.GetChemicals());
    totalGemsText->text = formatLongCurrency(game.GetGems());
    // Counts the colony being played: after no resets it is #1, after two it is #3.
    batchNumberText->text = "SURVIVOR COLONY #" + formatLongCurrency(game.GetTotalSoftResets() + 1);

    survivors_.Show("Total Survivors In Camps: " + formatShortCurrency(game.GetTotalSurvivors()),
                    game.GetTotalSurvivorSoftResetBonusValue());
    levels_.Show(
        "Per 50 Survivor Levels: (Total Lv." + formatShortCurrency(game.GetTotalSurvivorLevels()) + ")",
        game.GetTotalSurvivorLevelsSoftResetBonusValue());
    missions_.Show("Total Missions Completed: " + formatShortCurrency(game.GetQuestsCompleted()),
                   game.GetQuestsCompletedMedalBonusValue());
    bonus_.Show("Additional Bonus: +" + formatShortCurrency(game.GetTechSoftResetBonus()) + "%",
                game.GetTechSoftResetBonusValue());
    totalValueOnClaimText->text = formatLongCurrency(game.GetSoftResetValueOnClaim());
}

void SoftResetPanel::OnTapLock() {
    AssetManager::PlayClickAltSFX();
    MainThread::ShowNotificationPopup(
        {NotificationData::TYPE_ERROR, "BUILD MORE CAMPS", "iconChemical", "newRoomPhoto",
         "NEEDS " + std::to_string(MainThread::MINIMUM_ROOMS_TO_SOFT_RESET) + " CAMPS MINIMUM",
         "Not enough camps. Build more buildings and expand your camps to unlock a new colony."},
        GetObject());
}

void SoftResetPanel::OnTapNormalSoftReset() {
    AssetManager::PlayClickSFX();
    // The amount is read at the tap and fixed in the popup's text. Nothing is reset until COLLECT
    // NOW calls OnNormalSoftReset.
    const std::string claim = NumberText(MainThread::GetInstance().GetSoftResetValueOnClaim());
    BasicConfirmPopupScript::Ask(
        GetObject(),
        {"START NEW COLONY", "iconChemical", "newRoomPhoto", "FINDING A NEW COLONY",
         "Collect <color=#00FF00>" + claim +
             " CHEMICAL X</color> now? You will <color=red>LEAVE YOUR CAMPS</color> behind!"},
        {"COLLECT NOW", Bind(this, &SoftResetPanel::OnNormalSoftReset)}, {"CANCEL"});
}

void SoftResetPanel::OnNormalSoftReset() {
    MainThread& game = MainThread::GetInstance();
    // The reset comes before the change of room, and the reward note states the amount it returned
    // instead of asking for the claim value again.
    const double amount = game.PerformSoftReset(true);
    game.GoToRoom(0, {NotificationData::TYPE_REWARD, "FOUND NEW COLONY", "iconChemical", "freeChemicalPhoto",
                      "GOT " + formatShortCurrency(amount) + " CHEMICAL X",
                      "You have left your old camps behind, and have founded a new colony!"});
}

}  // namespace ember
