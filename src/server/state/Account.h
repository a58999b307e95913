#pragma once

#include <optional>
#include <string>

#include "data/protocol/Reward.h"
#include "server/Calendar.h"

namespace ember::server {

class Database;

/// The sum, or the largest number that the game can read if that is less.
int CappedSum(int a, int b);

/// A player's own row.
struct Account {
    int id = 0;
    std::string tokenDigest;
    std::string codeDigest;
    std::string friendCode;
    std::string nickname;  ///< Empty until the player first joins something, like the team.
    std::string team;

    int gems = 0;
    int eliteTokens = 0;
    int superTokens = 0;
    int friendPoints = 0;

    int battleTokens = 0;  ///< As of `lastTokenAt`; see RegainBattleTokens.
    Seconds lastTokenAt = 0;
    Seconds lastCollectAt = 0;
    Seconds lastDailyAt = 0;
    int dailyDay = -1;
    Seconds lastHireAt = 0;
    int copiesHired = 0;  ///< Of the hero who was for hire at `lastHireAt`.

    static std::optional<Account> Find(Database& db, int id);
    void Store(Database& db) const;

    /// Adds to a balance, or to a hero's experience.
    void Receive(Database& db, const protocol::Reward& reward);
    /// Refuses the request when the balance is short.
    void Pay(const protocol::Reward& price);
    void RegainBattleTokens(Seconds now);

    bool operator==(const Account&) const = default;
};

}  // namespace ember::server
