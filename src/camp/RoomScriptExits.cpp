/*
 * Takes the player from the camp to other screens and camps. The public methods pick a target, and
 * three private ones share the work of leaving: clean up this camp first, then let MainThread make
 * the move.
 */
#include "camp/RoomScript.h"
#include "camp/tutorial/TutorialScript.h"
#include "core/MainThread.h"
#include "events/notices/EventBoss.h"
#include "ui/AssetManager.h"

namespace ember {

// A handle is empty if its event never ran during the visit, hence the tests.
void RoomScript::Cleanup() {
    if (gatherEventBoss) gatherEventBoss->HideUI();
    if (questMapEventBoss) questMapEventBoss->HideUI();
    if (scavengeEventBoss) scavengeEventBoss->HideUI();
    GetRoomData().Cleanup();
}

// The move comes last, and nothing of this screen is used after it.
void RoomScript::LeaveFor(void (MainThread::*goThere)()) {
    Cleanup();
    AssetManager::PlayClickSFX();
    (mainThread.*goThere)();
}

void RoomScript::LeaveForEvent(void (MainThread::*goThere)()) {
    // Drops taps in the first 1.5 seconds of the visit, before the loading notice is put up.
    if (backCounter.IsUp()) return;
    mainThread.ShowNowLoading();
    LeaveFor(goThere);
}

void RoomScript::LeaveForRoom(int nextRoomID) {
    AssetManager::PlayClickSFX();
    // Only going forward needs an unlocked room: from room 2, room 1 is open without a test and
    // room 3 is not; from room 0, -1 is refused.
    if (nextRoomID < 0 || (nextRoomID > roomID && !mainThread.IsRoomUnlocked(nextRoomID))) return;
    Cleanup();
    mainThread.GoToRoom(nextRoomID);
}

// clang-format off
void RoomScript::GoToPreviousRoom()  { LeaveForRoom(roomID - 1); }
void RoomScript::GoToNextRoom()      { LeaveForRoom(roomID + 1); }
void RoomScript::GoToQuests()        { LeaveFor(&MainThread::GoToQuests); }
void RoomScript::GoToTokens()        { LeaveFor(&MainThread::GoToTokens); }
void RoomScript::GoToShop()          { LeaveFor(&MainThread::GoToShop); }
void RoomScript::GoToMoreOptions()   { LeaveFor(&MainThread::GoToMoreOptions); }
void RoomScript::GoToPvpList()       { LeaveFor(&MainThread::GoToPvpList); }
void RoomScript::GoToGatherEvent()   { LeaveForEvent(&MainThread::GoToGatherEvent); }
void RoomScript::GoToQuestMapEvent() { LeaveForEvent(&MainThread::GoToQuestMapEvent); }
void RoomScript::GoToScavengeEvent() { LeaveForEvent(&MainThread::GoToScavengeEvent); }
void RoomScript::GoToMiniEvent()     { LeaveForEvent(&MainThread::GoToMiniEvent); }
// clang-format on

void RoomScript::GoToHeroes() {
    const bool bTooEarly =
        mainThread.IsTutorialMode() && mainThread.GetTutorialState() < TutorialScript::STATE_GO_TO_TEAMS;
    if (!bTooEarly && !backCounter.IsUp()) LeaveFor(&MainThread::GoToHeroes);
}

// The first match wins. A mini event gives way to a PvP season with time left, and the PvP list is
// also the fallback when nothing runs.
void RoomScript::OnGoToEvent() {
    if (mainThread.HasQuestMapEvent()) {
        GoToQuestMapEvent();
    } else if (mainThread.HasGatherEvent()) {
        GoToGatherEvent();
    } else if (mainThread.HasScavengeEvent()) {
        GoToScavengeEvent();
    } else if (mainThread.HasMiniEvent() && mainThread.GetPvpTimeLeft() < 1) {
        GoToMiniEvent();
    } else {
        GoToPvpList();
    }
}

}  // namespace ember
