#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CampView.h"
#include "core/ExploreView.h"
#include "core/GameDataScript.h"
#include "core/PlayerState.h"
#include "core/ScreenHooks.h"
#include "core/controller/SurvivorYields.h"
#include "data/NotificationData.h"
#include "data/NumberTexts.h"
#include "data/Player.h"
#include "data/items/ItemDB.h"
#include "data/protocol/Accounts.h"
#include "platform/scene/Persistent.h"

namespace ember {

class BasicPopupScript;
class LootDB;
class QuestDB;
class ServerReply;
class TechDB;
class TweenHandler;

/// The game's controller. It owns the player's state, runs the clock, saves, and leads from scene to scene.
/// Each section below names its file in controller/. An operation saves or recalculates only where it says
/// so; otherwise a change is stored with the next tick.
class MainThread final : public Persistent<MainThread>, public Player, public PlayerState {
public:
    using WebRequestCallbackDelegate = GameDataScript::WebRequestCallbackDelegate;
    using OnLoadAutosaveCallback = std::function<void()>;
    using OnPurchaseSuccessCallback = std::function<void()>;

    static constexpr const char* VERSION = "1.0.49";
    static constexpr int VERSION_TAG = protocol::VERSION_TAG;

    // In seconds.
    static constexpr float GAME_TICK = 3;
    static constexpr int AUTOSAVE_FREQUENCY = 3600;
    static constexpr int AVERAGE_MAX_BOOST_TIME = 2700;
    static constexpr int MAX_OFFLINE_EARNINGS = 259200;
    static constexpr int SECONDS_PER_ENERGY = 180;
    static constexpr int QUEST_BOOSTER_TIMEOUT = 600;

    static constexpr int TICKS_PER_MATERIALS = 5;
    static constexpr int MINIMUM_ROOMS_TO_SOFT_RESET = 3;
    static constexpr int SOFT_RESET_BONUS_PER_SURVIVOR = 2;
    static constexpr int SOFT_RESET_BONUS_PER_50_SURVIVOR_LEVELS = 1;
    static constexpr int SOFT_RESET_BONUS_PER_QUEST_COMPLETED = 1;

    ScreenHooks hooks;
    /// Above every scene, and outliving them: the parent of the popups that the controller opens.
    Object* popupContainer = nullptr;
    Object* loadingScreen = nullptr;
    /// The notices that wait their turn.
    std::deque<NotificationData> notifications;
    /// The boot is over and the clock runs.
    bool bInitialized = false;

    // ---- Boot.cpp

    /// Loads the stored game, credits the absence and starts the clock.
    void Initialize();
    /// Null before the boot.
    VideoAdHandler* GetVideoAdHandler() const { return videoAdHandler.get(); }
    void SetSocialInfo(std::optional<std::string> id, std::optional<std::string> userName);
    const std::optional<std::string>& GetSocialID() const { return socialID; }
    const std::optional<std::string>& GetSocialUserName() const { return socialUserName; }
    static const LootDB& GetLootDB();
    static const TechDB& GetTechDB();
    static const QuestDB& GetQuestDB();

    // ---- Clock.cpp. The timers are in seconds, and go below 0 once they are over.

    void Tick();
    /// Credits what was produced since `lastOnline`, announces it and saves.
    void ComputeOfflineEarnings();

    void ComputeEnergy();
    double GetEnergy() const { return energy; }
    double GetMaxEnergy() const { return maxEnergy; }
    double GetNextEnergyIn() const;

    void ComputeBattleTokens();
    int GetBattleTokens() const { return battleTokens; }
    double GetNextBattleTokenIn() const;
    void SetBattleTokens(int tokens) { battleTokens = tokens; }
    void SetBattleTokens(int tokens, double lastTokenOn, double secondsPerToken);

    double GetNextQuestBoosterIn() const;
    void UseQuestBooster();
    double GetFPCollectIn() const;
    void SetFPCollectData(double lastRedeemOn, double secondsToNext);

    // ---- Economy.cpp

    /// Derives the totals from the camps' own. After a change to techs, loot or inventions, RecalculateRooms
    /// first.
    void Recalculate(bool bSave) override;
    void Recalculate() { Recalculate(true); }
    void RecalculateRooms();
    void RecalculateRoom(int roomID);
    /// Differs after every Recalculate, so that whoever keeps yields or prices can tell when they are old.
    unsigned GetEconomyRevision() const { return economyRevision_; }

    /// Each is 0 for an unknown survivor.
    double GetLeaderFoodPerTap(const std::string& survivorID) const override;
    double GetSurvivorFoodPerMinute(const std::string& survivorID) const override;
    double GetSurvivorMaterialPerMinute(const std::string& survivorID) const override;
    double GetSurvivorAttackPower(const std::string& survivorID) const override;
    double GetSurvivorSpyPower(const std::string& survivorID) const override;

    bool IsBoosted() const;
    double GetBoostMultiplier() const;
    std::string GetBoostMultiplierForDisplay() const;
    float GetBoostedTimeLeftInSeconds() const;
    /// Starts or extends the production boost; recalculates and saves.
    void AddBooster(int seconds);

    double GetFoodPerTap() const { return foodPerTap; }
    double GetFoodPerTick() const { return foodPerTick; }
    double GetFoodPerMinute() const;
    double GetMaterialPerMinute() const;
    double GetTotalAttackPower() const override { return totalAP; }
    double GetTotalSpyPower() const override { return totalSP; }
    double GetTotalStorage() const { return totalStorage; }
    double GetTotalFoodStorage() const { return totalFoodStorage; }
    double GetTotalMaterialStorage() const { return totalMaterialStorage; }

    // ---- Wallet.cpp. A negative amount spends, and only gas and items stop at 0: check the stock first.

    double GetFood() const { return food; }
    double GetMaterials() const { return materials; }
    double GetGems() const { return gems; }
    double GetChemicals() const { return chemicals; }
    /// Food and materials stop at their storage.
    void AddFood(double amount) override;
    void AddMaterials(double amount) override;
    void SetGems(double total) { gems = total; }
    void AddGems(double amount) override { gems += amount; }
    void AddChemicals(double amount);
    /// May pass the gas cap.
    void AddEnergy(double amount);

    double GetItemQty(int itemID) const override { return itemData.Get(itemID); }
    void SetItemQty(int itemID, double count) override { itemData[itemID] = count; }
    void AddItem(int itemID, double amount) override;
    double GetTealTechPlans() const { return GetItemQty(ItemDB::ITEM_ID_TEAL_TECH_PLAN); }
    double GetGreenTechPlans() const { return GetItemQty(ItemDB::ITEM_ID_GREEN_TECH_PLAN); }
    double GetBlueTechPlans() const { return GetItemQty(ItemDB::ITEM_ID_BLUE_TECH_PLAN); }
    double GetRedTechPlans() const { return GetItemQty(ItemDB::ITEM_ID_RED_TECH_PLAN); }
    double GetPinkTechPlans() const { return GetItemQty(ItemDB::ITEM_ID_PINK_TECH_PLAN); }
    void AddTealTechPlans(double amount) { AddItem(ItemDB::ITEM_ID_TEAL_TECH_PLAN, amount); }
    void AddGreenTechPlans(double amount) { AddItem(ItemDB::ITEM_ID_GREEN_TECH_PLAN, amount); }
    void AddBlueTechPlans(double amount) { AddItem(ItemDB::ITEM_ID_BLUE_TECH_PLAN, amount); }
    void AddRedTechPlans(double amount) { AddItem(ItemDB::ITEM_ID_RED_TECH_PLAN, amount); }
    void AddPinkTechPlans(double amount) { AddItem(ItemDB::ITEM_ID_PINK_TECH_PLAN, amount); }

    double GetLootQuantity(int lootID) const override { return lootQuantities.Get(lootID); }
    /// Recalculating also saves.
    void AddLoot(int lootID, double amount, bool bRecalculate) override;
    void AddLoot(int lootID, double amount) { AddLoot(lootID, amount, true); }
    bool HasNewLoot() const { return bHasNewLoot; }
    void MarkHasNewLoot(bool bNewLoot) override { bHasNewLoot = bNewLoot; }

    const OrderedMap<int, int>& GetTrophies() const override { return trophyLevels; }
    int GetTrophyLevel(int trophyID) const override { return trophyLevels.Get(trophyID); }
    void UpgradeTrophy(int trophyID) { ++trophyLevels[trophyID]; }
    /// Refunds an invention; recalculates the totals and saves.
    void RecycleTrophy(int trophyID);
    int GetTechLevel(int techID) const override { return techLevels.Get(techID); }
    void UpgradeTech(int techID) { ++techLevels[techID]; }

    int GetTotalHeroes() const override { return static_cast<int>(heroXpLevels.size()); }
    double GetHeroXp(int heroID) const override { return heroXpLevels.Get(heroID); }
    /// Both recalculate the totals, without saving: a hero's level counts towards the power of its team and
    /// of the passive heroes.
    void AddHeroXp(int heroID, double xp);
    void SetHeroXp(int heroID, int xp);
    TeamData& GetTeamData() override { return teamData; }
    /// The powers and the team, as the server is told: "1234:56:59:3:0:0:0:0:0:0".
    std::string GetPvpTeamDataString() const;

    int GetFP() const { return fp; }
    int GetEliteTokens() const { return eliteTokens; }
    int GetSuperTokens() const { return superTokens; }
    void SetFP(int points) { fp = points; }
    void SetWallet(int points, int elite, int super);
    int GetBattlePoints() const override { return battlePoints; }
    void SetBattlePoints(int points) { battlePoints = points; }
    const std::string& GetUsername() const { return username; }
    void SetUsername(std::string name) { username = std::move(name); }
    int GetHeroForHireID() const { return heroForHireID; }
    double GetHeroForHireEndTime() const { return heroForHireEndTime; }
    int GetHeroForHireCopiesBought() const { return heroForHireCopiesBought; }
    void SetHeroForHire(int heroID, double endTime, int copiesBought);

    bool IsTutorialMode() const { return bTutorialMode; }
    /// Saves.
    void MarkTutorialComplete();
    int GetTutorialState() const { return tutorialState; }
    void SetTutorialState(int state) { tutorialState = state; }
    bool HasFacebookLiked() const { return bFbLiked; }
    void MarkFacebookLiked() { bFbLiked = true; }
    bool HasLeftReview() const { return bLeftReview; }
    void MarkLeftReview() { bLeftReview = true; }
    bool IsSkipAllAdsEnabled() const { return bSkipAllAds; }
    void SetSkipAllAdsEnabled(bool bEnabled) { bSkipAllAds = bEnabled; }
    int GetZoomLevel() const { return zoomLevel; }
    void SetZoomLevel(int level) { zoomLevel = level; }
    int GetUpgradePanelMultiplier() const { return upgradePanelMultiplier; }
    void SetUpgradePanelMultiplier(int multiplier) { upgradePanelMultiplier = multiplier; }

    // ---- Texts, by way of data/NumberTexts.h

    static constexpr auto formatLongCurrency = ember::formatLongCurrency;
    static constexpr auto formatShortCurrency = ember::formatShortCurrency;
    static constexpr auto formatTinyCurrency = ember::formatTinyCurrency;
    static constexpr auto GetCoinSuffix = ember::GetCoinSuffix;
    static constexpr auto formatTime = ember::formatTime;
    static constexpr auto formatTinyTime = ember::formatTinyTime;
    static constexpr auto formatLongTime = ember::formatLongTime;
    static constexpr auto formatShortTime = ember::formatShortTime;
    static std::string formatBigTime(double seconds, bool bShowSeconds = false) {
        return ember::formatBigTime(seconds, bShowSeconds);
    }
    std::string GetFoodPerMinuteDisplay() const { return formatLongCurrency(GetFoodPerMinute()); }
    std::string GetMaterialsPerMinuteDisplay() const { return formatLongCurrency(GetMaterialPerMinute()); }
    std::string GetFoodPerTapDisplay() const { return formatLongCurrency(foodPerTap); }
    std::string GetCurrentFoodDisplay() const { return formatLongCurrency(food); }
    std::string GetCurrentMaterialsDisplay() const { return formatLongCurrency(materials); }
    std::string GetCurrentGemsDisplay() const { return formatTinyCurrency(gems); }

    // ---- Camps.cpp. A look-up gives null for what is not there. Keep the id, not the pointer: an exile, a
    // new colony and a restore end the records.

    RoomData* GetRoomData(int roomID);
    bool IsRoomUnlocked(int roomID) const { return allRoomData.contains(roomID); }
    int GetTotalRooms() const override { return totalRooms; }
    int GetCurrentRoomID() const { return currentRoomID; }
    void AddRoom(RoomData room);
    /// Founds a camp with its leader, and recalculates.
    void UnlockRoom(int roomID);
    /// These two recalculate the camp but not the totals.
    void UpgradePopulation(int roomID);
    void UpgradeExpansion(int roomID);
    int GetPopulation(int roomID) const;
    double GetMaxPopulation(int roomID) const;

    const SurvivorData* GetSurvivorData(const std::string& survivorID) const override;
    const std::vector<std::string>* GetRoomSurvivors(int roomID) const override;
    int GetSurvivorLevel(const std::string& survivorID) const;
    /// Every call gives a new one.
    std::string GetNextSurvivorID(int roomID);
    /// These three recalculate the camp and the totals. A survivor whose id is taken is not added.
    void AddSurvivor(SurvivorData survivor, bool bRecalculate = true);
    void RemoveSurvivor(const SurvivorData& survivor);
    void UpgradeSurvivor(const std::string& survivorID, int levels, bool bRecompute = true);
    void Tap();

    /// Slots run from 0 to 4. Starting and ending save.
    const ActiveQuestData* GetActiveQuest(int slot) const;
    void StartQuest(int slot, const ActiveQuestData& quest);
    void EndQuest(int slot);
    void AddQuestCompleted(int count) { questsCompleted += count; }

    // ---- Colony.cpp: the Chemical X that a new colony would give, part by part.

    double GetTotalSurvivors() const { return static_cast<double>(survivorData.size()); }
    double GetTotalSurvivorSoftResetBonusValue() const;
    double GetTotalSurvivorLevels() const;
    double GetTotalSurvivorLevelsSoftResetBonusValue() const;
    double GetQuestsCompleted() const { return questsCompleted; }
    double GetQuestsCompletedMedalBonusValue() const;
    double GetTechSoftResetBonusFromHeroes() const;
    /// In percent.
    double GetTechSoftResetBonus() const;
    double GetTechSoftResetBonusValue() const;
    double GetSoftResetValueOnClaim() const;
    double GetTotalSoftResets() const { return softResets; }
    /// Starts a new colony, saves, and returns the Chemical X granted.
    double PerformSoftReset(bool bResetUnits);

    // ---- Saving.cpp

    /// Stores the whole state and tries the hourly backup. It does nothing before the stored game is loaded.
    void SaveData();
    /// Runs `change`, and makes one save at its end of all the saves in it: a game that is killed meanwhile
    /// has either all of the change or none.
    void SaveAsOne(const std::function<void()>& change);
    /// Stores the current camp's record, and with it the rest of the state, without trying the backup.
    void SaveCurrentRoomData();
    void LoadData();
    /// Stores a new game in place of this one, and stops the clock until the next boot.
    void ResetData();

    // ---- Cloud.cpp

    /// The save document: what the last save stored.
    Json Serialize() const;
    /// Sends a backup and says whether it did: never in the tutorial, without an account or while a restore
    /// waits, nor, with `bCheckDelay`, within the hour or while another backup is on its way. When it does
    /// not, neither callback runs. Without `bCheckDelay` it waits for a backup on its way, and fails if a
    /// restore has begun meanwhile. `onSuccess` gets refusals too.
    bool SaveAutosave(bool bCheckDelay = true, WebRequestCallbackDelegate onSuccess = {},
                      WebRequestCallbackDelegate onFail = {});
    /// Notes the time of a backup that was answered, whatever the answer.
    void SaveAutosaveComplete(const std::string& text);
    /// Replaces the stored game with the account's backup, and clears the pending restore in the same flush.
    /// `onDone` runs either way, and must boot.
    void LoadAutosave(OnLoadAutosaveCallback onDone);

    // ---- Events.cpp. Starts are in game time. No event counts as running during the tutorial.

    /// Polls the status of the season and of the four events.
    void CheckForUpdates();

    void SetPvpDateStart(double dateStart, double duration);
    double GetPvpDateStart() const { return pvpDateStart; }
    double GetPvpTimeLeft() const;

    /// This, and the setters of the mini and scavenge events, empty a newer event's items and save.
    void SetGatherEventDateStart(int eventID, double dateStart, double duration);
    double GetGatherEventDateStart() const { return gatherEventDateStart; }
    double GetGatherEventTimeLeft() const;
    bool HasGatherEvent() const override;

    void SetMiniEventDateStart(int eventID, double dateStart, double duration);
    double GetMiniEventDateStart() const { return miniEventDateStart; }
    double GetMiniEventTimeLeft() const;
    int GetMiniEventType() const override;
    bool HasMiniEvent() const override;
    bool IsMiniEventComplete() const override { return bMiniEventComplete; }

    void SetQuestMapEventDateStart(double dateStart, double duration);
    double GetQuestMapEventDateStart() const { return questMapEventDateStart; }
    double GetQuestMapEventTimeLeft() const;
    int GetQuestMapEventID() const { return questMapEventID; }
    bool HasQuestMapEvent() const;

    void SetScavengeEventDateStart(int eventID, double dateStart, double duration);
    double GetScavengeEventDateStart() const { return scavengeEventDateStart; }
    double GetScavengeEventTimeLeft() const;
    int GetScavengeEventID() const { return scavengeEventID; }
    bool HasScavengeEvent() const override;
    /// Counts towards one of ScavengeEventData's tasks, while that event runs.
    void CountScavengeTask(int taskType, double count = 1);

    bool HasUnclaimedRewards() const { return bHasUnclaimedRewards; }
    void SetHasUnclaimedRewards(bool bWaiting) { bHasUnclaimedRewards = bWaiting; }
    int GetDailyRewardDay() const { return dailyRewardDay; }
    void ShowDailyRewards();

    // ---- Purchases.cpp. What the store delivers before the boot waits for it.

    /// Buys a store item. Popups go under `container`; `onSuccess` runs only while that exists.
    void Purchase(int itemID, Object& container, OnPurchaseSuccessCallback onSuccess);
    /// Sends a receipt to the server. From this call's return until it is confirmed, it is safely stored.
    void SubmitReceipt(const std::string& receipt) override;
    void CheckUnsentReceipts();
    void ShowPurchaseSuccessNotification();
    void ShowPurchaseFailNotification(int errorCode, const std::string& errorDesc);
    void SetLastSpecialDealBought(int dealID) override;
    const std::string& GetLastSpecialDealBought() const { return lastSpecialDealBought; }
    void SetLastRandomDealBoughtOn(double time) override;
    double GetLastRandomDealBoughtOn() const { return lastRandomDealBoughtOn; }

    // ---- Notices.cpp

    /// Queues a notice. They open one at a time, in order.
    void AddNotification(NotificationData data) override { notifications.push_back(std::move(data)); }
    /// Plays the refusal sound and queues an error notice.
    void ShowError(std::string title, std::string subtitle, std::string desc);
    /// An error notice with the usual icon and picture.
    static NotificationData MakeErrorNotice(std::string title, std::string subtitle, std::string desc);
    /// A filled popup from the pool, for the caller to place and show.
    static BasicPopupScript& MakeNotificationPopup(const NotificationData& data);
    static BasicPopupScript& MakeNotificationPopup(int type, std::string title, Sprite icon, Sprite portrait,
                                                   std::string subtitle, std::string desc);
    /// Opens a notice at once under `parent`, past the queue and without a sound.
    static BasicPopupScript& ShowNotificationPopup(const NotificationData& data, Object& parent,
                                                   std::function<void()> onClose = {});
    /// Tells of moves on the quest map, if any were found. The server holds the tokens themselves.
    void AnnounceMoveTokens(int found);

    bool IsPerksUnlockedNotificationsEnabled() const override { return bShowPerksUnlockedNotifications; }
    void SetPerksUnlockedNotificationsEnabled(bool bEnabled) { bShowPerksUnlockedNotifications = bEnabled; }
    bool IsNewSurvivorNotificationsEnabled() const { return bShowNewSurvivorNotifications; }
    void SetNewSurvivorNotificationsEnabled(bool bEnabled) { bShowNewSurvivorNotifications = bEnabled; }

    /// The overlay that covers the screen while a request is pending.
    void ShowNowLoading();
    void HideNowLoading();

    // ---- Navigation.cpp. The scene changes once the running handler is over.

    /// The camp screen and the mission board register themselves, and count as none once they are gone.
    template <class Screen>
    void SetCurrentRoom(Screen* screen) {
        currentRoomScript = {screen, *screen};
        QueueNewRoomNotification();
    }
    template <class Screen>
    void SetCurrentExplore(Screen* screen) {
        currentExploreScript = {screen, *screen};
    }
    CampView* GetCurrentRoom() const { return currentRoomScript.Get(); }
    ExploreView* GetCurrentExplore() const { return currentExploreScript.Get(); }

    /// Returns the camp's effects and menu rows to their pools.
    void Cleanup();
    void GoToRoom();
    void GoToRoom(int roomID);
    /// The notice is queued once that camp is on the screen.
    void GoToRoom(int roomID, NotificationData notification);
    void GoToQuests();
    void GoToTechs();
    void GoToHeroes();
    void GoToTokens();
    void GoToPvpList();
    void GoToPvpDuel();
    void GoToGatherEvent();
    void GoToMiniEvent();
    void GoToQuestMapEvent();
    void GoToScavengeEvent();
    void GoToShop();
    void GoToMoreOptions();
    void GoToLoadAutosaveScene();

private:
    void Build() override;
    void Awake() override;
    void Update(float deltaTime) override;
    void OnApplicationPause(bool bPaused) override;
    void OnApplicationQuit() override;

    void TickFood();
    void TickMaterials();
    double YieldOf(const std::string& survivorID, SurvivorYields::Stat stat) const;
    void RecalculateWithRoom(int roomID);
    double GetSoftResetBase() const;
    void AbandonCamps();
    void StartNewGame();

    bool MayBackUp() const;
    void SendWaitingUploads();
    void SendBackup(WebRequestCallbackDelegate onSuccess, WebRequestCallbackDelegate onFail);
    void OnLoadAutosave(const std::string& text);
    void OnFailLoadAutosave(const std::string& text);
    void FinishLoadAutosave();

    void OnCheckForUpdatesSuccess(const ServerReply& reply);
    void OnCheckForGatherEventSuccess(const ServerReply& reply);
    void OnCheckForQuestMapEventSuccess(const ServerReply& reply);
    void OnCheckForMiniEventSuccess(const ServerReply& reply);
    void OnCheckForScavengeEventSuccess(const ServerReply& reply);

    void OnSubmitReceiptSuccess(const std::string& receipt, const std::string& text);
    void OnSubmitReceiptFail(const std::string& text);

    void ShowNextNotification();
    void ShowSurvivorNotification(const NotificationData& notice);
    void OnHideNotificationPopup();
    void OnDontShowNotificationPopup(int type);
    void OnDontShowNewSurvivors(int type);
    void HidePerksUnlocked(int type);
    void HideLoadingScreenUI();

    void QueueNewRoomNotification();
    void LeaveCampFor(const char* scene);
    /// Writes every key and flushes them as one, unless a change that holds the saves is under way. Says
    /// whether it did.
    bool StoreAll();
    /// Tells the player once when the save stops reaching the disk, and sends what waited for it once it does
    /// again.
    void WatchTheSave();

    float elapsed = 0;  ///< towards the next tick
    int materialTicks = 0;
    int questMapEventID = 0;
    bool bMiniEventComplete = false;
    std::optional<std::string> socialID;
    std::optional<std::string> socialUserName;
    std::shared_ptr<VideoAdHandler> videoAdHandler;

    Handle<CampView> currentRoomScript;
    Handle<ExploreView> currentExploreScript;
    std::optional<NotificationData> newRoomNotification;
    OnLoadAutosaveCallback onLoadAutosaveCallback;
    unsigned backupsSent_ = 0;
    /// When the latest backup was sent, until it is answered.
    std::optional<double> backupSentAt_;
    /// Backups asked for without the hourly delay, which go once the one on its way is answered.
    struct Upload {
        WebRequestCallbackDelegate onSuccess;
        WebRequestCallbackDelegate onFail;
    };
    std::vector<Upload> waitingUploads_;
    Handle<Object> purchaseContainer;
    OnPurchaseSuccessCallback purchaseSuccessCallback;
    TweenHandler* loadingScreenTweenHandler = nullptr;
    bool bShowingNotificationPopup = false;
    Handle<Component> notificationPopup_;

    /// The state is the stored game's, so saving it loses nothing.
    bool bLoaded_ = false;
    bool bHoldingSaves_ = false;
    bool bSaveWanted_ = false;
    /// What kept the save from the disk, as last seen.
    SaveTrouble saveTrouble_ = SaveTrouble::None;
    /// Set while camps are recalculated, so that their survivors share one walk over the loot and inventions.
    std::optional<SurvivorYields> sharedYields_;
    unsigned economyRevision_ = 0;
};

}  // namespace ember
