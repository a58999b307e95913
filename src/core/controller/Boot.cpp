/*
 * Brings the game up in two steps. Awake makes this object the current player and opens camp 0;
 * Initialize loads the save, works out the rates and pays for the time away. Update does nothing
 * until Initialize has set bInitialized.
 */
#include "core/MainThread.h"
#include "data/items/LootDB.h"
#include "data/missions/QuestDB.h"
#include "data/techs/TechDB.h"
#include "ui/BGMManager.h"

namespace ember {

void MainThread::Awake() {
    GameDataScript::GetInstance();
    Player::SetCurrent(this);
    UnlockRoom(0);
}

void MainThread::Initialize() {
    for (const auto& initPool : hooks.bootPools) initPool();
    if (hooks.makeVideoAdHandler) videoAdHandler = hooks.makeVideoAdHandler();
    LoadData();
    BGMManager::GetInstance().Play();
    // The offline earnings below multiply these rates by the time away, so they must be worked out
    // first.
    Recalculate(false);
    notifications.clear();
    ComputeOfflineEarnings();
    CheckUnsentReceipts();
    CheckForUpdates();
    bInitialized = true;
}

void MainThread::SetSocialInfo(std::optional<std::string> id, std::optional<std::string> userName) {
    socialID = std::move(id);
    socialUserName = std::move(userName);
}

const LootDB& MainThread::GetLootDB() {
    return LootDB::GetInstance();
}

const TechDB& MainThread::GetTechDB() {
    return TechDB::GetInstance();
}

const QuestDB& MainThread::GetQuestDB() {
    return QuestDB::GetInstance();
}

}  // namespace ember
