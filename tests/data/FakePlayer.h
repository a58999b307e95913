/*
 * Backs the unit tests with a player whose state is set by hand. A test fills the public fields,
 * runs game code that reaches the player through the Player interface, then reads the same fields
 * to see what was added, bought or saved. The getters answer straight from the fields and the
 * setters write them back, with no game rules in between. Totals are therefore not derived: a
 * change to heroXp or techs leaves totalAP as it was.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/MathLibrary.h"
#include "data/NotificationData.h"
#include "data/Player.h"
#include "data/heroes/TeamData.h"
#include "platform/services/Clock.h"

namespace ember {

/// A player made of plain fields. While it lives it is the current one, and its clock is the game's.
class FakePlayer : public Player {
public:
    /// What each survivor yields.
    struct Yields {
        // One set of figures serves all survivors, since the getters that read it ignore the
        // survivor's ID.
        double foodPerTap = 0;
        double foodPerMinute = 0;
        double materialPerMinute = 0;
        double attackPower = 0;
        double spyPower = 0;
    };

    // Starts at noon on 15 June 2020 and moves when a test sets it, so results that depend on time
    // can be repeated.
    ManualClock clock{DateTime{2020, 6, 15, 12}.ToSeconds()};
    OrderedMap<int, int> techs;
    OrderedMap<int, int> trophies;
    int totalRooms = 1;
    // Holds IDs per room, while the records themselves are in survivors. AddSurvivor fills both.
    OrderedMap<int, std::vector<std::string>> roomSurvivors;
    std::map<std::string, SurvivorData> survivors;
    Yields yields;
    OrderedMap<int, double> heroXp;
    TeamData team;
    double totalAP = 0;
    double totalSP = 0;
    int battlePoints = 0;
    double food = 0;
    double materials = 0;
    double gems = 0;
    OrderedMap<int, double> items;
    OrderedMap<int, double> loot;
    bool bHasNewLoot = false;
    // Counts the calls of Recalculate that asked for a save.
    int saves = 0;
    bool bGatherEvent = false;
    bool bScavengeEvent = false;
    // Empty means that no mini event is running, which GetMiniEventType reports as 0.
    std::optional<int> miniEventType;
    bool bMiniEventComplete = false;
    int lastSpecialDealBought = 0;
    double lastRandomDealBoughtOn = 0;
    std::vector<std::string> receipts;
    bool bPerkNotices = true;
    std::vector<NotificationData> notifications;

    // MathLibrary is given the address of a member, so keep one FakePlayer alive at a time: a
    // second one takes over the clock, and the end of either clears it for both.
    FakePlayer() {
        SetCurrent(this);
        MathLibrary::SetClock(&clock);
    }
    // The body of a destructor runs before the members go, so the clock is withdrawn while it
    // still exists.
    ~FakePlayer() override { MathLibrary::SetClock(nullptr); }

    // If the ID is already known, emplace keeps the old record, yet the ID is still appended to
    // the room's list.
    void AddSurvivor(const SurvivorData& survivor) {
        roomSurvivors[survivor.GetRoomID()].push_back(survivor.survivorID);
        survivors.emplace(survivor.survivorID, survivor);
    }

    int GetTechLevel(int techID) const override { return techs.Get(techID); }
    int GetTrophyLevel(int trophyID) const override { return trophies.Get(trophyID); }
    const OrderedMap<int, int>& GetTrophies() const override { return trophies; }

    int GetTotalRooms() const override { return totalRooms; }
    const std::vector<std::string>* GetRoomSurvivors(int roomID) const override {
        return roomSurvivors.Find(roomID);
    }
    // Returns null for an unknown ID. The pointer leads into the map and stays valid while that
    // entry exists, even when others are added.
    const SurvivorData* GetSurvivorData(const std::string& survivorID) const override {
        return survivors.contains(survivorID) ? &survivors.at(survivorID) : nullptr;
    }

    double GetLeaderFoodPerTap(const std::string&) const override { return yields.foodPerTap; }
    double GetSurvivorFoodPerMinute(const std::string&) const override { return yields.foodPerMinute; }
    double GetSurvivorMaterialPerMinute(const std::string&) const override {
        return yields.materialPerMinute;
    }
    double GetSurvivorAttackPower(const std::string&) const override { return yields.attackPower; }
    double GetSurvivorSpyPower(const std::string&) const override { return yields.spyPower; }

    double GetHeroXp(int heroID) const override { return heroXp.Get(heroID); }
    // Counts entries, so a hero listed with 0 experience is included.
    int GetTotalHeroes() const override { return static_cast<int>(heroXp.size()); }
    TeamData& GetTeamData() override { return team; }
    double GetTotalAttackPower() const override { return totalAP; }
    double GetTotalSpyPower() const override { return totalSP; }
    int GetBattlePoints() const override { return battlePoints; }

    void AddFood(double amount) override { food += amount; }
    void AddMaterials(double amount) override { materials += amount; }
    void AddGems(double amount) override { gems += amount; }
    double GetItemQty(int itemID) const override { return items.Get(itemID); }
    void SetItemQty(int itemID, double count) override { items[itemID] = count; }
    void AddItem(int itemID, double amount) override { items[itemID] += amount; }
    double GetLootQuantity(int lootID) const override { return loot.Get(lootID); }
    // Passes true to Recalculate, so loot added with bRecalculate set also raises saves by one.
    void AddLoot(int lootID, double amount, bool bRecalculate) override {
        loot[lootID] += amount;
        if (bRecalculate) Recalculate(true);
    }
    void MarkHasNewLoot(bool bNewLoot) override { bHasNewLoot = bNewLoot; }
    // Nothing is computed here. The flag adds as 1 or 0.
    void Recalculate(bool bSave) override { saves += bSave; }

    bool HasGatherEvent() const override { return bGatherEvent; }
    bool HasScavengeEvent() const override { return bScavengeEvent; }
    bool HasMiniEvent() const override { return miniEventType.has_value(); }
    bool IsMiniEventComplete() const override { return bMiniEventComplete; }
    int GetMiniEventType() const override { return miniEventType.value_or(0); }

    void SetLastSpecialDealBought(int dealID) override { lastSpecialDealBought = dealID; }
    void SetLastRandomDealBoughtOn(double time) override { lastRandomDealBoughtOn = time; }
    void SubmitReceipt(const std::string& receipt) override { receipts.push_back(receipt); }

    bool IsPerksUnlockedNotificationsEnabled() const override { return bPerkNotices; }
    void AddNotification(NotificationData data) override { notifications.push_back(std::move(data)); }
};

}  // namespace ember
