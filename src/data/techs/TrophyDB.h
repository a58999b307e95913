#pragma once

#include "data/techs/TrophyData.h"
#include "platform/OrderedMap.h"
#include "platform/Sprite.h"

namespace ember {

/// The inventions, with the ids 1 to 29.
class TrophyDB {
public:
    static constexpr int MAX_TROPHIES = 29;
    static constexpr int TROPHY_ID_HOSPITAL_BLUPRINTS = 28;
    static constexpr int TROPHY_ID_HOSPITAL_TRAINING_CENTER = 29;

    const OrderedMap<int, TrophyData> DATABASE;

    static const TrophyDB& GetInstance();
    /// Null for an id that is not an invention's.
    const TrophyData* GetTrophyData(int trophyID) const { return DATABASE.Find(trophyID); }
    static Sprite GetTrophyPhoto(int /*trophyID*/) { return "unknownPhoto"; }

    /// The Chemical X for a new invention when `totalTrophies` are owned.
    static double GetNextTrophyCost(int totalTrophies);
    /// The invention that the player gets next. It can be one already owned, which then gains a level: among
    /// the first three after a recycling, and once all are owned.
    static int RollForTrophy();

private:
    TrophyDB();
};

}  // namespace ember
