#pragma once

#include <string>
#include <vector>

#include "platform/OrderedMap.h"

namespace ember {

struct NotificationData;
class SurvivorData;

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

    // Notices.
    virtual bool IsPerksUnlockedNotificationsEnabled() const = 0;
    virtual void AddNotification(NotificationData data) = 0;
};

}  // namespace ember
