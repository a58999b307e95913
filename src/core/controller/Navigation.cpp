/*
 * Moves the player between camps and the other scenes, running the scene pools' cleanup hooks
 * before a camp or one of the menu and event scenes is loaded. A notice meant for the next camp is
 * held in newRoomNotification until QueueNewRoomNotification hands it on.
 */
#include "core/MainThread.h"
#include "core/SceneNames.h"

namespace ember {

void MainThread::Cleanup() {
    for (const auto& cleanup : hooks.scenePools) cleanup();
}

void MainThread::GoToRoom() {
    Cleanup();
    Engine::Current().LoadScene(SceneNames::ROOM);
}

// Keeps walking in the direction of travel until it meets an unlocked camp. From camp 3, a request
// for a locked 2 tries 1 and then 0.
void MainThread::GoToRoom(int roomID) {
    // A damaged save can leave a gap among the camps: step over it.
    const int step = roomID < currentRoomID ? -1 : 1;
    while (roomID > 0 && roomID < MAX_ROOMS && !IsRoomUnlocked(roomID)) roomID += step;
    // The walk can run past the last camp without finding one; the current camp is then kept and
    // loaded again.
    if (IsRoomUnlocked(roomID)) currentRoomID = roomID;
    GoToRoom();
}

void MainThread::GoToRoom(int roomID, NotificationData notification) {
    RoomData* shown = currentRoomScript ? GetRoomData(currentRoomID) : nullptr;
    // Has to come before GoToRoom changes currentRoomID, and is skipped when the camp is merely
    // reloaded.
    if (shown && roomID != currentRoomID) shown->Cleanup();
    GoToRoom(roomID);
    newRoomNotification = std::move(notification);
}

void MainThread::QueueNewRoomNotification() {
    // The exchange empties the holder, so a notice is queued once however often this is called.
    if (auto held = std::exchange(newRoomNotification, std::nullopt)) AddNotification(std::move(*held));
}

void MainThread::LeaveCampFor(const char* scene) {
    // With no camp script left, a later GoToRoom with a notice knows that no camp is on show to
    // clean up.
    currentRoomScript = {};
    Cleanup();
    Engine::Current().LoadScene(scene);
}

// clang-format off
void MainThread::GoToQuests()        { LeaveCampFor(SceneNames::QUESTS); }
void MainThread::GoToTechs()         { LeaveCampFor(SceneNames::TECHS); }
void MainThread::GoToHeroes()        { LeaveCampFor(SceneNames::HEROES); }
void MainThread::GoToTokens()        { LeaveCampFor(SceneNames::TOKENS); }
void MainThread::GoToPvpList()       { LeaveCampFor(SceneNames::PVP_LIST); }
void MainThread::GoToPvpDuel()       { LeaveCampFor(SceneNames::PVP_DUEL); }
void MainThread::GoToGatherEvent()   { LeaveCampFor(SceneNames::GATHER_EVENT); }
void MainThread::GoToMiniEvent()     { LeaveCampFor(SceneNames::MINI_EVENT); }
void MainThread::GoToQuestMapEvent() { LeaveCampFor(SceneNames::QUEST_MAP_EVENT); }
void MainThread::GoToScavengeEvent() { LeaveCampFor(SceneNames::SCAVENGE_EVENT); }
void MainThread::GoToShop()          { LeaveCampFor(SceneNames::SHOP); }
void MainThread::GoToMoreOptions()   { LeaveCampFor(SceneNames::MORE_OPTIONS); }
// clang-format on

void MainThread::GoToLoadAutosaveScene() {
    Engine::Current().LoadScene(SceneNames::LOAD_AUTOSAVE);
}

}  // namespace ember
