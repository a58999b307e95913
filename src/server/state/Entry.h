#pragma once

#include <cstdint>
#include <optional>

#include "server/Calendar.h"

namespace ember::server {

class Database;

/// Points and a tie-break in one number, so that an index keeps a leaderboard in order: the greater stands
/// higher, and of two with equal points, the one who entered first.
constexpr std::int64_t StandingOf(int points, std::int64_t entryID) {
    return (std::int64_t{points} << 32) - entryID;
}

/// A player's part in one season or event.
struct Entry {
    Event event;
    std::int64_t id = 0;  ///< 0 for a player who has not entered.
    int points = 0;
    int steps = 0;  ///< Nodes cleared on the quest map; quests finished in the scavenge event.
    int moveTokens = 0;
    Seconds lastMissionAt = 0;
    Seconds lastRefreshAt = 0;

    /// A blank entry when the player has none.
    static Entry Of(Database& db, int accountID, const Event& event);
    /// The same, but enters the player if need be.
    static Entry Enter(Database& db, int accountID, const Event& event);

    bool HasEntered() const { return id != 0; }
    std::int64_t Standing() const { return StandingOf(points, id); }

    void Store(Database& db) const;
    /// The attack power by which rivals are matched with the player.
    void StoreStrength(Database& db, double attackPower) const;
};

}  // namespace ember::server
