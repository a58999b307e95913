#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/MathLibrary.h"
#include "data/NotificationData.h"
#include "data/Player.h"
#include "platform/services/Clock.h"

namespace ember {

/// A player made of plain fields. While it lives it is the current one, and its clock is the game's.
class FakePlayer : public Player {
public:
    /// What each survivor yields.
    struct Yields {
        double foodPerTap = 0;
        double foodPerMinute = 0;
        double materialPerMinute = 0;
        double attackPower = 0;
        double spyPower = 0;
    };

    ManualClock clock{DateTime{2020, 6, 15, 12}.ToSeconds()};
    OrderedMap<int, int> techs;
    OrderedMap<int, int> trophies;
    int totalRooms = 1;
    OrderedMap<int, std::vector<std::string>> roomSurvivors;
    std::map<std::string, SurvivorData> survivors;
    Yields yields;
    bool bPerkNotices = true;
    std::vector<NotificationData> notifications;

    FakePlayer() {
        SetCurrent(this);
        MathLibrary::SetClock(&clock);
    }
    ~FakePlayer() override { MathLibrary::SetClock(nullptr); }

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

    bool IsPerksUnlockedNotificationsEnabled() const override { return bPerkNotices; }
    void AddNotification(NotificationData data) override { notifications.push_back(std::move(data)); }
};

}  // namespace ember
