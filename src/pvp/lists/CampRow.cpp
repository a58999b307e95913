/*
 * Spreads one camp's data over its row: the badge, the standing, and the userID that RewardsList
 * compares with the player's.
 */
#include "pvp/lists/CampRow.h"

#include "data/pvp/PvpTarget.h"

namespace ember {

void CampRow::ShowCamp(const PvpTarget& camp, const std::string& name, const Json& progressRanks) {
    userID = camp.targetUserID;
    badge_.ShowHero(camp.heroID1, camp.heroID1Level);
    standing_.Show(name, camp.points, progressRanks);
}

}  // namespace ember
