#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/camp/RoomData.h"
#include "data/heroes/TeamData.h"
#include "data/missions/ActiveQuestData.h"
#include "data/protocol/Duels.h"
#include "data/survivors/SurvivorData.h"
#include "platform/OrderedMap.h"

namespace ember {

/// Everything that one game consists of, at the values of a new one. save/StoredKeys.cpp says how it is
/// stored. Times are game time, in seconds. Screens may read these fields; MainThread's operations change
/// them.
struct PlayerState {
    static constexpr int MAX_ROOMS = 11;
    static constexpr int QUEST_SLOTS = 5;
    static constexpr int MAX_BATTLE_TOKENS = protocol::MAX_BATTLE_TOKENS;
    static constexpr int MAX_ZOOM_LEVEL = 6;
    static constexpr double BASE_ENERGY = 30;
    /// The levels that one tap can buy in the upgrade menus; -1 is "up to the next perk".
    static constexpr std::array UPGRADE_MULTIPLIERS = {1, 5, 10, 25, 50, 100, -1};

    // Stocks. Energy is gas, chemicals are Chemical X.
    double food = 0;
    double lifetimeFood = 0;
    double materials = 0;
    double lifetimeMaterials = 0;
    double energy = BASE_ENERGY;
    double chemicals = 0;
    double lifetimeChemicals = 0;

    // Totals, as of the last recalculation. The three rates include the boost.
    double foodPerTap = 1;
    double foodPerTick = 0;
    double materialsPer5Ticks = 0;
    double maxEnergy = BASE_ENERGY;
    double totalAP = 0;
    double totalSP = 0;
    double totalStorage = RoomData::BASE_STORAGE;
    double totalFoodStorage = 0;
    double totalMaterialStorage = 0;
    bool bRecalculatedWhileBoosted = false;

    // Progress and timers.
    bool bTutorialMode = true;
    int tutorialState = 0;
    int currentRoomID = 0;
    int totalRooms = 1;
    double questsCompleted = 0;  ///< in this colony
    double softResets = 0;
    double lastOnline = 0;    ///< 0 until the colony's first tick
    double lastEnergyOn = 0;  ///< the start of the slot in which gas was last credited; 0 until stamped
    double lastQuestBoosterOn = 0;
    double boosterTimeEnd = 0;

    // Choices and marks.
    bool bFbLiked = false;
    bool bLeftReview = false;
    bool bShowPerksUnlockedNotifications = true;
    bool bShowNewSurvivorNotifications = true;
    bool bSkipAllAds = false;
    bool bHasNewLoot = false;
    int zoomLevel = 2;
    int upgradePanelMultiplier = 1;

    // What the server keeps, as it last told us.
    double gems = 0;
    int fp = 0;
    int eliteTokens = 0;
    int superTokens = 0;
    int heroForHireID = 0;
    double heroForHireEndTime = 0;
    int heroForHireCopiesBought = 0;
    double localFPLastRedeem = 0;
    double nextFPCollectTimeout = 0;
    int battleTokens = MAX_BATTLE_TOKENS;
    double localLastToken = 0;
    double nextTokenTimeout = 120;
    int battlePoints = 0;
    std::string username = "Incognito";
    bool bHasUnclaimedRewards = false;
    int dailyRewardDay = -1;

    // The season and the events.
    double pvpDateStart = 0;
    double pvpDuration = 0;
    int gatherEventID = 0;
    double gatherEventDateStart = 0;
    double gatherEventDuration = 0;
    double questMapEventDateStart = 0;
    double questMapEventDuration = 0;
    int miniEventID = 0;
    double miniEventDateStart = 0;
    double miniEventDuration = 0;
    int scavengeEventID = 0;
    double scavengeEventDateStart = 0;
    double scavengeEventDuration = 0;

    // Purchases.
    std::string unsentReceipt;  ///< empty when the server has confirmed them all
    std::string lastSpecialDealBought;
    double lastRandomDealBoughtOn = 0;

    // Collections. An entry in `trophyLevels` or `heroXpLevels` means that the thing is owned.
    std::map<std::string, SurvivorData> survivorData;
    std::map<int, std::vector<std::string>> roomSurvivors;  ///< in the order they joined
    std::map<int, RoomData> allRoomData;
    OrderedMap<int, double> itemData;
    OrderedMap<int, double> lootQuantities;
    OrderedMap<int, int> trophyLevels;
    OrderedMap<int, int> techLevels;
    OrderedMap<int, double> heroXpLevels;
    std::array<std::optional<ActiveQuestData>, QUEST_SLOTS> activeQuests;
    TeamData teamData;
};

}  // namespace ember
