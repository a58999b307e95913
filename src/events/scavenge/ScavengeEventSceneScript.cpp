/*
 * Turns the server's status into the scavenge screen and switches between its three panels.
 * OnStatus checks the table of quests, picks the quest to show, fills the tasks panel and the list
 * of quests, then refreshes the header and opens the tasks. OpenTab sets which panel is visible
 * from the state, and going back leads to the tasks through ShowTasksPanel.
 */
#include "events/scavenge/ScavengeEventSceneScript.h"

#include "core/MainThread.h"
#include "core/ServerReply.h"
#include "events/EventWidgets.h"
#include "events/scavenge/ScavengeEventQuestsListScript.h"
#include "events/scavenge/ScavengeEventTasksPanelScript.h"
#include "pvp/lists/PvpRewardInfoItem.h"

namespace ember {

ScavengeEventSceneScript::ScavengeEventSceneScript()
    : EventScene({.statusEndpoint = "se_status.php",
                  .idKey = "seid",
                  .load = &MainThread::GoToScavengeEvent,
                  .bTakesNickname = false}) {}

void ScavengeEventSceneScript::InitPools() {
    PvpRewardInfoItem::InitPool();
}

void ScavengeEventSceneScript::OnStatus(const ServerReply& status, int eventID) {
    Json table = status.Document("q");
    if (!table) return ShowEventIsOver();
    const int current = status.Int("qi");
    // A finished chain is one past its last quest, which stays on show, done.
    const bool bFinished = std::cmp_equal(current, table.Count() + 1);
    // With 10 quests, a current of 11 means finished and shows quest 10; a current of 12 does not
    // count as finished, finds no q12 and ends in ShowEventIsOver.
    const int shown = bFinished ? current - 1 : current;
    if (!table["q" + std::to_string(shown)]) return ShowEventIsOver();
    const auto quest = ScavengeQuest::Read(table, shown);
    if (!quest) throw MalformedReply("the current quest is malformed");

    // First, since a new event empties the counters that the tasks show.
    MainThread& mainThread = MainThread::GetInstance();
    mainThread.SetScavengeEventDateStart(eventID, status.LocalTime("ds", "st"), status.Number("d"));

    // Stored after the checks, so a reply that fails them leaves the earlier quests in place.
    questRewards = std::move(table);
    questIndex = current;
    shownQuest_ = shown;
    tasksPanel->SetData(eventID, *quest, status.Document("qd"), bFinished);
    questsListPanel->SetData(questIndex, questRewards);
    Refresh();
    ShowTasksPanel();
    mainThread.SaveData();
}

void ScavengeEventSceneScript::Refresh() {
    // The header has nothing to show until a status has brought the table.
    if (!questRewards) return;
    totalQuestsText->text = std::to_string(questRewards.Count());
    currentlyAtText->text = "QUEST #" + std::to_string(shownQuest_);
    const double timeLeft = MainThread::GetInstance().GetScavengeEventTimeLeft();
    if (timeLeft > 0) timeLeftLabel->text = MainThread::formatBigTime(timeLeft);
}

void ScavengeEventSceneScript::OpenTab(int newState, const PushButton* tab) {
    state = newState;
    backCounter.Start();
    theme::LightTab(tab, {howToPlayPanelButton, rewardsPanelButton});
    // The state alone decides, so no two of the three panels are active together.
    tasksPanel->SetActive(state == STATE_DEFAULT);
    questsListPanel->SetActive(state == STATE_SHOWING_REWARDS);
    instructionsPanel->SetActive(state == STATE_SHOWING_INSTRUCTIONS);
}

void ScavengeEventSceneScript::ShowTasksPanel() {
    // Already open, so the slide is not played again.
    if (state == STATE_DEFAULT) return;
    // The tasks have no tab of their own: both tabs go dark, and back returns here.
    OpenTab(STATE_DEFAULT, nullptr);
    tasksPanel->Show();
}

void ScavengeEventSceneScript::OnShowRewards() {
    AssetManager::PlayClickSFX();
    OpenTab(STATE_SHOWING_REWARDS, rewardsPanelButton);
    questsListPanel->Show();
}

void ScavengeEventSceneScript::OnShowIntructions() {
    AssetManager::PlayClickSFX();
    OpenTab(STATE_SHOWING_INSTRUCTIONS, howToPlayPanelButton);
}

}  // namespace ember
