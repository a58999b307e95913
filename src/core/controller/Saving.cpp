#include "core/MainThread.h"
#include "core/save/SaveRepair.h"
#include "core/save/StoredKeys.h"
#include "ui/AssetManager.h"

namespace ember {
namespace {

NotificationData SaveTroubleNotice(SaveTrouble trouble) {
    constexpr const char* KEEPS_TRYING =
        " The game keeps trying to save it, but whatever you play from now on is "
        "lost if you quit before it can.";
    switch (trouble) {
        case SaveTrouble::DiskFull:
            return MainThread::MakeErrorNotice(
                "CANNOT SAVE", "THE DISK IS FULL",
                std::string("There is no room left on the disk for your game.") + KEEPS_TRYING);
        case SaveTrouble::Unreadable:
            return MainThread::MakeErrorNotice("CANNOT LOAD", "YOUR SAVE CANNOT BE READ",
                                               "Your saved game is left as it is. You are playing a new "
                                               "game, which is never saved over it.");
        case SaveTrouble::TakenByAnother:
            return MainThread::MakeErrorNotice("CANNOT SAVE", "ANOTHER COPY IS RUNNING",
                                               "Another copy of the game has taken your saved game. This one "
                                               "plays on, but saves nothing more.");
        case SaveTrouble::None:
        case SaveTrouble::ReadOnly: break;
    }
    return MainThread::MakeErrorNotice(
        "CANNOT SAVE", "YOUR SAVE IS READ-ONLY",
        std::string("Your saved game can be read, but not written.") + KEEPS_TRYING);
}

}  // namespace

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

void MainThread::WatchTheSave() {
    const SaveTrouble trouble = GameDataScript::GetInstance().GetSaveTrouble();
    const SaveTrouble before = std::exchange(saveTrouble_, trouble);
    if (trouble == before) return;
    if (trouble == SaveTrouble::None) return CheckUnsentReceipts();
    // Another copy of the game taking the folder is no trouble of the disk's, and lasts.
    if (before == SaveTrouble::None || trouble == SaveTrouble::TakenByAnother) {
        AssetManager::PlayClickAltSFX();
        AddNotification(SaveTroubleNotice(trouble));
    }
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
