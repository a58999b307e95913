#pragma once

#include <string>
#include <vector>

#include "data/items/ItemDB.h"
#include "platform/OrderedMap.h"

namespace ember {

struct NotificationData;
class SurvivorData;
class TeamData;

/// The player, as far as the rules need one: they read levels and grant rewards through this.
/// The game's controller is the real one.
class Player {
public:
    Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    /// A player that is the current one stops being it.
    virtual ~Player();

    /// Throws when there is none.
    static Player& Current();
    static void SetCurrent(Player* player);

    // Research and inventions. A level is 0 for what the player lacks.
    virtual int GetTechLevel(int techID) const = 0;
    virtual int GetTrophyLevel(int trophyID) const = 0;
    virtual const OrderedMap<int, int>& GetTrophies() const = 0;

    // Camps and survivors. The look-ups give null for what is not there.
    virtual int GetTotalRooms() const = 0;
    virtual const std::vector<std::string>* GetRoomSurvivors(int roomID) const = 0;
    virtual const SurvivorData* GetSurvivorData(const std::string& survivorID) const = 0;

    // What one survivor yields, with perks, loot and inventions counted.
    virtual double GetLeaderFoodPerTap(const std::string& survivorID) const = 0;
    virtual double GetSurvivorFoodPerMinute(const std::string& survivorID) const = 0;
    virtual double GetSurvivorMaterialPerMinute(const std::string& survivorID) const = 0;
    virtual double GetSurvivorAttackPower(const std::string& survivorID) const = 0;
    virtual double GetSurvivorSpyPower(const std::string& survivorID) const = 0;

    // Heroes and PvP. Experience is 0 for a hero that is not owned.
    virtual double GetHeroXp(int heroID) const = 0;
    virtual int GetTotalHeroes() const = 0;
    virtual TeamData& GetTeamData() = 0;
    virtual double GetTotalAttackPower() const = 0;
    virtual double GetTotalSpyPower() const = 0;
    virtual int GetBattlePoints() const = 0;

    // What missions grant.
    virtual void AddFood(double amount) = 0;
    virtual void AddMaterials(double amount) = 0;
    virtual void AddGems(double amount) = 0;
    virtual double GetItemQty(int itemID) const = 0;
    virtual void SetItemQty(int itemID, double count) = 0;
    virtual void AddItem(int itemID, double amount) = 0;
    virtual double GetLootQuantity(int lootID) const = 0;
    virtual void AddLoot(int lootID, double amount, bool bRecalculate) = 0;
    virtual void MarkHasNewLoot(bool bNewLoot) = 0;
    virtual void Recalculate(bool bSave) = 0;

    // Timed events.
    virtual bool HasGatherEvent() const = 0;
    virtual bool HasScavengeEvent() const = 0;
    virtual bool HasMiniEvent() const = 0;
    virtual bool IsMiniEventComplete() const = 0;
    virtual int GetMiniEventType() const = 0;
    /// Whether an unfinished mini event is running whose item this is.
    bool IsMiniEventCollecting(int itemID) const {
        return HasMiniEvent() && !IsMiniEventComplete() &&
               ItemDB::GetEventItemID(GetMiniEventType()) == itemID;
    }

    // Purchases.
    virtual void SetLastSpecialDealBought(int dealID) = 0;
    virtual void SetLastRandomDealBoughtOn(double time) = 0;
    virtual void SubmitReceipt(const std::string& receipt) = 0;

    // Notices.
    virtual bool IsPerksUnlockedNotificationsEnabled() const = 0;
    virtual void AddNotification(NotificationData data) = 0;
};

}  // namespace ember
