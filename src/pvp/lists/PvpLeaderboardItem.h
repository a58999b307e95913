#pragma once

#include <string>

#include "pvp/lists/CampRow.h"
#include "ui/Pooled.h"

namespace ember {

/// One place of a leaderboard.
class PvpLeaderboardItem : public Pooled<PvpLeaderboardItem, CampRow> {
public:
    static constexpr int POOL_SIZE = 6;
    static constexpr float HEIGHT = 112;

    /// A leaderboard record is a target record with the place, counted from 0, where the wins would be. Its
    /// short form leaves the team out. False, with the row unchanged, when the record is malformed.
    bool SetData(const std::string& data, const Json& progressRanks);

private:
    void Build() override;

    Image* trophy_ = nullptr;
};

}  // namespace ember
