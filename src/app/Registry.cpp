/*
 * Fills a new engine with the game: its scenes by name, the objects that live for the whole run,
 * and the functions through which MainThread's hooks reach the pools, the store and the daily
 * reward. RegisterGame drives the rest in a fixed order. The singletons wake before the hooks are
 * filled, because the hooks are a member of the MainThread instance, and the first scene is loaded
 * last, when the scenes and hooks are in place.
 */
#include "app/Registry.h"

#include "camp/RoomScript.h"
#include "camp/map/PersonScript.h"
#include "camp/menus/CampUpgradeRows.h"
#include "camp/menus/buildings/ConstructMenuItem.h"
#include "camp/menus/buildings/ConstructPopup.h"
#include "camp/menus/buildings/UpgradeBuildingMenuItem.h"
#include "camp/menus/survivors/SummonSurvivorMenuItem.h"
#include "camp/menus/survivors/SummonSurvivorPopup.h"
#include "camp/menus/survivors/SurvivorDataPopup.h"
#include "camp/menus/survivors/UpgradeSurvivorMenuItem.h"
#include "core/GameDataScript.h"
#include "core/MainThread.h"
#include "core/SceneNames.h"
#include "core/startup/LoadAutosaveScript.h"
#include "core/startup/LoadingSceneScript.h"
#include "events/gather/GatherEventSceneScript.h"
#include "events/mini/MiniEventSceneScript.h"
#include "events/notices/EventBoss.h"
#include "events/questmap/QuestMapEventSceneScript.h"
#include "events/scavenge/ScavengeEventSceneScript.h"
#include "heroes/HeroDataPopup.h"
#include "heroes/NewHeroPopup.h"
#include "heroes/recruitment/TokenSceneScript.h"
#include "heroes/roster/HeroSceneScript.h"
#include "missions/ExploreScript.h"
#include "options/MoreOptionsPanel.h"
#include "options/rewards/DailyRewardPopup.h"
#include "options/tech/TechMenuPanelScript.h"
#include "pvp/duel/DuelSceneScript.h"
#include "pvp/lobby/PvpListSceneScript.h"
#include "store/BuyGemsPanel.h"
#include "store/PurchaseManager.h"
#include "store/VideoAdHandler.h"
#include "ui/BGMManager.h"
#include "ui/effects/FPSDisplay.h"
#include "ui/effects/TapEffects.h"
#include "ui/popups/BasicConfirmPopupScript.h"
#include "ui/popups/BasicPopupScript.h"
#include "ui/popups/NewSurvivorPopup.h"

namespace ember {
namespace {

void RegisterScenes(Engine& engine) {
    engine.RegisterScene<LoadingSceneScript>(SceneNames::LOADING);
    engine.RegisterScene<LoadAutosaveScript>(SceneNames::LOAD_AUTOSAVE);
    engine.RegisterScene<RoomScript>(SceneNames::ROOM);
    engine.RegisterScene<HeroSceneScript>(SceneNames::HEROES);
    engine.RegisterScene<TokenSceneScript>(SceneNames::TOKENS);
    engine.RegisterScene<PvpListSceneScript>(SceneNames::PVP_LIST);
    engine.RegisterScene<DuelSceneScript>(SceneNames::PVP_DUEL);
    engine.RegisterScene<GatherEventSceneScript>(SceneNames::GATHER_EVENT);
    engine.RegisterScene<MiniEventSceneScript>(SceneNames::MINI_EVENT);
    engine.RegisterScene<QuestMapEventSceneScript>(SceneNames::QUEST_MAP_EVENT);
    engine.RegisterScene<ScavengeEventSceneScript>(SceneNames::SCAVENGE_EVENT);
    engine.RegisterScene<ExploreScript>(SceneNames::QUESTS);
    engine.RegisterScene<BuyGemsPanel>(SceneNames::SHOP);
    // This scene is given a build function where the others name a script type.
    engine.RegisterScene(SceneNames::MORE_OPTIONS, MoreOptionsPanel::BuildScene);
    engine.RegisterScene<TechMenuPanelScript>(SceneNames::TECHS);
}

// Both lists hold functions to be called later; no pool is made here. Each assignment replaces the
// whole list, so a second call leaves no duplicates.
void RegisterPools(ScreenHooks& hooks) {
    // clang-format off
    hooks.bootPools = {
        PersonScript::InitPool,
        UpgradeSurvivorMenuItem::InitPool,
        UpgradeBuildingMenuItem::InitPool,
        SummonSurvivorMenuItem::InitPool,
        UpgradeExpansionMenuItem::InitPool,
        UpgradePopulationMenuItem::InitPool,
        UnlockNewRoomMenuItem::InitPool,
        ConstructMenuItem::InitPool,
        ConstructPopup::InitPool,
        SummonSurvivorPopup::InitPool,
        SurvivorDataPopup::InitPool,
        TapCircleScript::InitPool,
        TextDropScript::InitPool,
        NewSurvivorPopup::InitPool,
        BasicPopupScript::InitPool,
        BasicConfirmPopupScript::InitPool,
        ItemDropScript::InitPool,
        GatherEventBoss::InitPool,
        QuestMapEventBoss::InitPool,
        ScavengeEventBoss::InitPool,
        NewHeroPopup::InitPool,
        HeroDataPopup::InitPool,
        DailyRewardPopup::InitPool,
    };
    // Each type here also has its InitPool in the list above, but not the reverse: the popups, the
    // bosses, PersonScript and ConstructMenuItem are set up there and have no Cleanup here.
    hooks.scenePools = {
        TapCircleScript::Cleanup,
        ItemDropScript::Cleanup,
        TextDropScript::Cleanup,
        UpgradeSurvivorMenuItem::Cleanup,
        UpgradeBuildingMenuItem::Cleanup,
        SummonSurvivorMenuItem::Cleanup,
        UpgradeExpansionMenuItem::Cleanup,
        UpgradePopulationMenuItem::Cleanup,
        UnlockNewRoomMenuItem::Cleanup,
    };
    // clang-format on
}

void RegisterStore(ScreenHooks& hooks) {
    // Every call makes a new handler, which lives as long as somebody holds the returned pointer.
    hooks.makeVideoAdHandler = [] { return std::make_shared<VideoAdHandler>(); };
    // The hook takes a failure callback alone, so the second argument of Purchase is passed as
    // empty braces. The manager is looked up at each purchase, not held by the hook.
    hooks.purchase = [](int itemID, ScreenHooks::PurchaseFailCallback onFail) {
        PurchaseManager::GetInstance().Purchase(itemID, {}, std::move(onFail));
    };
}

/// What lives for the whole run, in the order in which it wakes.
void WakePersistentObjects(const Services& services) {
    // These calls are made for their effect, and the returned references are dropped. GetInstance
    // is what brings an object up, so an earlier call elsewhere would change the order.
    GameDataScript::GetInstance();
    AssetManager::GetInstance();
    MainThread::GetInstance();
    BGMManager::GetInstance();
    PurchaseManager::GetInstance();
    if (services.bShowFps) FPSDisplay::GetInstance();
}

}  // namespace

void RegisterGame(Engine& engine) {
    RegisterScenes(engine);
    // Must precede the hook lines below: asking for MainThread first would wake it ahead of
    // GameDataScript and AssetManager.
    WakePersistentObjects(engine.GetServices());
    RegisterPools(MainThread::GetInstance().hooks);
    RegisterStore(MainThread::GetInstance().hooks);
    MainThread::GetInstance().hooks.showDailyReward = DailyRewardPopup::ShowDay;
    engine.LoadScene(SceneNames::LOADING);
}

}  // namespace ember
