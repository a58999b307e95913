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
    for (const auto& action : std::exchange(afterLoad_, {})) action();
    BGMManager::GetInstance().Play();
    Recalculate(false);
    notifications.clear();
    ComputeOfflineEarnings();
    CheckUnsentReceipts();
    CheckForUpdates();
    bInitialized = true;
}

/// Puts off a change that the load would overwrite.
void MainThread::WhenLoaded(std::function<void()> action) {
    if (bLoaded_) return action();
    afterLoad_.push_back(std::move(action));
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
