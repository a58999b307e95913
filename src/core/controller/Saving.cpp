#include "core/MainThread.h"
#include "core/save/SaveRepair.h"
#include "core/save/StoredKeys.h"

namespace ember {

void MainThread::SaveData() {
    if (!bLoaded_) return;
    bSaveWanted_ = bHoldingSaves_;
    if (bHoldingSaves_) return;
    StoredKeys::Write(*this);
    GameDataScript::GetInstance().Save();
    SaveAutosave();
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

void MainThread::SaveCurrentRoomData() {
    if (bHoldingSaves_) return SaveData();
    const RoomData* room = GetRoomData(currentRoomID);
    if (!bLoaded_ || !room) return;
    GameDataScript::GetInstance().SetPData(StoredKeys::RoomKey(currentRoomID), room->Serialize());
    GameDataScript::GetInstance().Save();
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
