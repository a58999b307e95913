#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/PlayerText.h"
#include "server/state/Entry.h"

namespace ember::server {

/// The standings of one season or event: its players, and computer camps where they are few.
class Leaderboard {
public:
    Leaderboard(Database& db, const Event& event, Seconds now);

    /// Counted from 0.
    int PlaceOf(const Entry& entry) const;

    /// Leaderboard records, the best first.
    std::vector<std::string> Top() const;
    /// The places around a player, as far as the top ones do not show them.
    std::vector<std::string> Around(const Entry& entry) const;

private:
    struct Row {
        std::int64_t standing;
        CampRecord camp;
    };

    /// The `count` rows from a standing downwards, as records whose places begin at `firstPlace`.
    std::vector<std::string> Records(std::int64_t from, int firstPlace, int count) const;
    /// The standing that lies a number of places above another.
    std::int64_t StandingAbove(std::int64_t standing, int places) const;

    Database& db_;
    Event event_;
    std::vector<Row> computerCamps_;
};

}  // namespace ember::server
