#pragma once

#include <map>
#include <string>

#include "platform/Sprite.h"

namespace ember {

/// Gems with a legendary hero, on sale for some days.
struct SpecialDealData {
    int dealID = 0;  ///< Also its item in IapDB.
    std::string productID;
    double startsOn = 0;  ///< Game time: the midnights that begin its first and its last day.
    double endsOn = 0;
    std::string title;
    std::string desc;
    int gems = 0;  ///< What the server grants for it, with the hero.
    int heroID = 0;
};

/// The schedule of special deals.
class SpecialDealDB {
public:
    std::map<int, SpecialDealData> DATABASE;

    static const SpecialDealDB& GetInstance();

    /// Null for an id that is not on the schedule.
    const SpecialDealData* GetDealData(int dealID) const;
    /// The deal whose window holds a game time, both ends included; null between deals.
    const SpecialDealData* GetDealAt(double time) const;

    /// Makes the deal that runs now the current one. Between deals the current one stays.
    void Recheck() const;
    /// As the last Recheck of this run left it; the first call of a run checks the clock itself.
    const SpecialDealData& GetCurrentSpecialDeal() const;

    static Sprite GetBannerSprite(int dealID);

private:
    SpecialDealDB();
};

}  // namespace ember
