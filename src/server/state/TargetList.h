#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/PlayerText.h"
#include "server/state/Account.h"
#include "server/state/Entry.h"

namespace ember::server {

class Dice;
class Rows;

/// The rivals that one player may fight in a season, and the wins against each.
class TargetList {
public:
    struct Target {
        int userID = 0;
        Team team;
        int wins = 0;
    };

    TargetList(Database& db, const Entry& entry) : db_(db), entry_(entry) {}

    /// Replaces the list with players near this one's strength and, where those are too few, computer camps.
    void Draw(const Account& player, Dice& dice);
    /// A player's first list is drawn when it is first needed, so that it takes in the latest arrivals.
    void DrawIfEmpty(const Account& player, Dice& dice);
    void Clear();

    std::vector<std::string> Records(Seconds now) const;
    std::optional<Target> Find(int userID) const;
    void CountWin(int userID);

private:
    /// The next weaker and the next stronger players; of those equally near, as many as the dice pick.
    std::vector<Target> NearbyPlayers(double attackPower, Dice& dice) const;
    /// The entries of candidates nearest first, with the equals of the farthest drawn among all of them.
    std::vector<std::int64_t> DrawnEvenly(Rows nearest, Dice& dice) const;

    Database& db_;
    Entry entry_;
};

}  // namespace ember::server
