#include "core/MainThread.h"
#include "core/save/SaveRepair.h"
#include "core/save/StoredKeys.h"

namespace ember {

void MainThread::SaveData() {
    if (StoreAll()) SaveAutosave();
}

bool MainThread::StoreAll() {
    if (!bLoaded_) return false;
    bSaveWanted_ = bHoldingSaves_;
    if (bHoldingSaves_) return false;
    StoredKeys::Write(*this);
    GameDataScript::GetInstance().Save();
    return true;
}

void MainThread::SaveAsOne(const std::function<void()>& change) {
    const bool bWasHolding = std::exchange(bHoldingSaves_, true);
    try {
        change();
    } catch (...) {
        bHoldingSaves_ = bWasHolding;
        throw;
    }
    bHoldingSaves_ = bWasHolding;
    if (bSaveWanted_) SaveData();
}

// The camp's tiles hold what was bought with materials, an upgrade's timer or a new camp, so they reach
// the disk only in the same flush as the price.
void MainThread::SaveCurrentRoomData() {
    StoreAll();
}

void MainThread::OnApplicationQuit() {
    SaveData();
}

void MainThread::LoadData() {
    // Camp 0 stands in for a stored one that is missing.
    std::erase_if(allRoomData, [](const auto& entry) { return entry.first != 0; });
    survivorData.clear();
    roomSurvivors.clear();
    activeQuests = {};

    const bool bReadable = StoredKeys::Read(*this);
    const bool bRepaired = SaveRepair::MakeConsistent(*this);
    if (!bReadable || bRepaired) GameDataScript::GetInstance().KeepCopy();
    RecalculateRooms();
    bLoaded_ = true;
}

void MainThread::ResetData() {
    StartNewGame();
    GameDataScript::GetInstance().Save();
}

/// Sets the new game's keys too, but leaves the flush to the caller.
void MainThread::StartNewGame() {
    bInitialized = bLoaded_ = false;
    AbandonCamps();
    static_cast<PlayerState&>(*this) = {};
    UnlockRoom(0);
    StoredKeys::Write(*this);
}

}  // namespace ember
