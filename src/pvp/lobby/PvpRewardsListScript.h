/*
 * Sets up the shared rewards list with the endpoints and the id key of the PvP season.
 */
#pragma once

#include "pvp/lists/RewardsList.h"

namespace ember {

/// The season's rewards and leaderboards.
class PvpRewardsListScript : public RewardsList {
public:
    PvpRewardsListScript(EventScene& pvpListScene, float top, float bottom)
        : RewardsList(pvpListScene,
                      {.idKey = "pvpeid",
                       .rewardsEndpoint = "pvp_rewards.php",
                       .ranksEndpoint = "pvp_ranks.php",
                       .bSeason = true},
                      top, bottom) {}

    // The lobby calls this for each status with an event, before it shows a panel.
    void SetPvpEventID(int pvpEventID) { eventID = pvpEventID; }
};

}  // namespace ember
