/*
 * Turns the server's status into the lobby's content and switches between its panels. OnStatus
 * stores the balances and thresholds, fills the title and the standing, and then stops at the
 * title panel or goes on to the targets, depending on whether the player has joined. Methods that
 * leave for another scene first return the pooled rows.
 */
#include "pvp/lobby/PvpListSceneScript.h"

#include "core/MainThread.h"
#include "core/ServerReply.h"
#include "data/MathLibrary.h"
#include "platform/Numbers.h"
#include "pvp/lobby/PvpRewardsListScript.h"
#include "pvp/lobby/PvpTargetItem.h"
#include "pvp/lobby/PvpTargetListScript.h"
#include "pvp/lobby/PvpTitleScript.h"
#include "ui/popups/BasicPopupScript.h"

namespace ember {
namespace {

void TakeBalances(const ServerReply& status) {
    MainThread& mainThread = MainThread::GetInstance();
    mainThread.SetBattleTokens(status.Int("bt"), status.LocalTime("lt", "st"), status.Int("tt"));
    mainThread.SetGems(status.Int("g"));
}

}  // namespace

PvpListSceneScript::PvpListSceneScript()
    : EventScene({.statusEndpoint = "pvp_status.php", .idKey = "pvpeid", .load = &MainThread::GoToPvpList}) {}

void PvpListSceneScript::InitPools() {
    BasicPopupScript::InitPool();
    PvpTargetItem::InitPool();
    RewardsList::InitPools();
}

// Overrides the base version so that its exits, Reload and GoToRooms, return the target rows too.
void PvpListSceneScript::Cleanup() {
    currentListPanel->Cleanup();
    EventScene::Cleanup();
}

void PvpListSceneScript::OnStatus(const ServerReply& status, int pvpEventID) {
    TakeBalances(status);
    // Throws on malformed thresholds. It must come before SetStanding, which reads progressRanks
    // to work out the tier.
    ReadProgressRanks(status, "pvpepr");
    const bool bJoined = status.Int("j") > 0;
    // The refresh is free from a local time plus a wait: 1000 and a wait of 300 give 1300.
    const PvpTargetListScript::RefreshTerms terms{
        .nextFreeAt = status.LocalTime("lr", "st") + status.Number("rt"), .cost = status.Int("rc")};
    eventPoints = status.Int("bp");
    const std::string& username = status.Text("u");
    titlePanel->SetData(username, pvpEventID, status.Number("st"), status.Number("ds"), status.Number("d"));

    MainThread& mainThread = MainThread::GetInstance();
    mainThread.SetBattlePoints(eventPoints);
    rewardsListPanels->SetPvpEventID(pvpEventID);
    currentListPanel->SetStanding(username, eventPoints);
    Refresh();
    // The state stays STATE_INIT here, so back leads out of the lobby.
    if (!bJoined) return titlePanel->Show();

    currentListPanel->SetTargets(pvpEventID, status.Document("t"), terms);
    ShowTargetList();
    mainThread.SaveData();
}

void PvpListSceneScript::OnNoEvent(const ServerReply& status) {
    TakeBalances(status);
    Refresh();
    titlePanel->SetComingSoonData();
    titlePanel->Show();
}

void PvpListSceneScript::Refresh() {
    MainThread& mainThread = MainThread::GetInstance();
    const int heroID = mainThread.GetTeamData().EnsureLeadHero();
    playerPortrait_.ShowHero(heroID,
                             ToInt(HeroData::GetHeroLevel(std::max(1.0, mainThread.GetHeroXp(heroID)))));
    topBar_.Refresh();
    seasonClock_.Refresh();
}

void PvpListSceneScript::ShowTargetList() {
    // Asking for the panel that is already open does nothing, so the slide does not replay.
    if (!SwitchTo(STATE_DEFAULT)) return;
    rewardsListPanels->Cleanup();
    currentListPanel->Show();
}

void PvpListSceneScript::ShowRewardsListPanels() {
    if (!SwitchTo(STATE_SHOWING_REWARDS)) return;
    // The list is only hidden and keeps its rows, so coming back needs no new request.
    currentListPanel->SetActive(false);
    rewardsListPanels->OnShowProgressRewards();
}

void PvpListSceneScript::GoToQuests() {
    Cleanup();
    MainThread::GetInstance().GoToQuests();
    AssetManager::PlayClickAltSFX();
}

void PvpListSceneScript::GoToPvpDuel() {
    Cleanup();
    MainThread::GetInstance().GoToPvpDuel();
    AssetManager::PlayClickSFX();
}

}  // namespace ember
