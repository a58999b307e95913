/*
 * Drives the gather event's scene from the server's status. A status reply passes the event's data
 * to the panels and refreshes the counters; then those who have not joined see the title, the
 * others the exchange. Without an event the title shows its coming-soon state. The tab handlers
 * switch between the exchange and the rewards.
 */
#include "events/gather/GatherEventSceneScript.h"

#include "core/MainThread.h"
#include "core/ServerReply.h"
#include "events/EventWidgets.h"
#include "events/gather/GatherEventExchangePanelScript.h"
#include "events/gather/GatherEventTitleScript.h"

namespace ember {

GatherEventSceneScript::GatherEventSceneScript()
    : EventScene({.statusEndpoint = "ge_status.php", .idKey = "geid", .load = &MainThread::GoToGatherEvent}) {
}

void GatherEventSceneScript::OnStatus(const ServerReply& status, int eventID) {
    ReadProgressRanks(status, "gepr");
    const bool bJoined = status.Int("j") > 0;
    eventPoints = status.Int("p");
    titlePanel->SetData(status.Text("u"), eventID, status.Number("st"), status.Number("ds"),
                        status.Number("d"));
    rewardsListPanels->SetGatherEventID(eventID);
    // Both panels need the id before they are shown, as their requests are made for that event.
    exchangePanel->SetGatherEventID(eventID);
    Refresh();

    if (!bJoined) return titlePanel->Show();
    ShowExchangePanel();
    MainThread::GetInstance().SaveData();
}

void GatherEventSceneScript::OnNoEvent(const ServerReply& /*status*/) {
    titlePanel->SetComingSoonData();
    titlePanel->Show();
}

void GatherEventSceneScript::Refresh() {
    const MainThread& mainThread = MainThread::GetInstance();
    totalEventPointsText->text = formatLongCurrency(eventPoints);
    totalEventItemsText->text =
        formatLongCurrency(mainThread.GetItemQty(ItemDB::ITEM_ID_EVENT_ITEM_FIREWORKS));
    // Copied from the strip, so the two amounts agree.
    exchangePanel->exchangeListTotalItemsText->text = totalEventItemsText->text;
    gas_.Refresh();
    // With no time left the label keeps its text.
    if (const double timeLeft = mainThread.GetGatherEventTimeLeft(); timeLeft > 0) {
        exchangePanel->exchangePanelTimeLeftLabel->text = "ENDS IN " + formatBigTime(timeLeft, true);
    }
}

void GatherEventSceneScript::ShowExchangePanel() {
    theme::LightTab(exhangePanelButton, {exhangePanelButton, progressionRewardsButton});
    // The tab is lit before this check, so it is right even if no switch takes place. Returning
    // here keeps the panel from sliding in again.
    if (!SwitchTo(STATE_DEFAULT)) return;
    titlePanel->SetActive(false);
    exchangePanel->Show();
}

void GatherEventSceneScript::OnGoToExchangePanel() {
    ShowExchangePanel();
    rewardsListPanels->Cleanup();
}

void GatherEventSceneScript::OnShowProgressionRewards() {
    rewardsListPanels->OnShowProgressRewards();
    theme::LightTab(progressionRewardsButton, {exhangePanelButton, progressionRewardsButton});
}

}  // namespace ember
