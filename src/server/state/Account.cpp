/*
 * Loads a player's row, changes it in memory and writes it back. Find fills the object, and
 * balance changes made by Receive, Pay and RegainBattleTokens last only once Store has run. Hero
 * experience is the exception: Receive writes it straight to the database. Receiving and paying
 * share one switch from reward code to balance.
 */
#include "server/state/Account.h"

#include <algorithm>
#include <limits>

#include "data/protocol/Duels.h"
#include "server/Request.h"
#include "server/state/Database.h"

namespace ember::server {
namespace {

constexpr int MOST = std::numeric_limits<int>::max();

struct Currency {
    int Account::*balance;
    const char* name;
};

// Gives a pointer to a member, which `this->*` then applies to the account at hand. A hero's code
// is no currency: Receive deals with it before calling this, and a price in heroes ends in the
// logic_error.
Currency CurrencyOf(int rewardCode) {
    switch (rewardCode) {
        case protocol::REWARD_FP: return {&Account::friendPoints, "friend points"};
        case protocol::REWARD_ELITE_TOKENS: return {&Account::eliteTokens, "elite tokens"};
        case protocol::REWARD_SUPER_TOKENS: return {&Account::superTokens, "super tokens"};
        case protocol::REWARD_GEMS: return {&Account::gems, "gems"};
        default: throw std::logic_error("not a currency");
    }
}

}  // namespace

// Adds in 64 bits, as two large ints would overflow before the cap applied: MOST + 1 gives MOST.
int CappedSum(int a, int b) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{a} + b, MOST));
}

std::optional<Account> Account::Find(Database& db, int id) {
    Rows row = db.Query(R"(
        SELECT token_digest, code_digest, friend_code, nickname, team, gems, elite_tokens, super_tokens,
               friend_points, battle_tokens, last_token_at, last_collect_at, last_daily_at, daily_day,
               last_hire_at, copies_hired
        FROM accounts WHERE id = ?)",
                        id);
    if (!row.Next()) return std::nullopt;
    // Columns are read by their position in the SELECT list, so the two must change together.
    return Account{.id = id,
                   .tokenDigest = row.Text(0),
                   .codeDigest = row.Text(1),
                   .friendCode = row.Text(2),
                   .nickname = row.Text(3),
                   .team = row.Text(4),
                   .gems = row.Int(5),
                   .eliteTokens = row.Int(6),
                   .superTokens = row.Int(7),
                   .friendPoints = row.Int(8),
                   .battleTokens = row.Int(9),
                   .lastTokenAt = row.Int64(10),
                   .lastCollectAt = row.Int64(11),
                   .lastDailyAt = row.Int64(12),
                   .dailyDay = row.Int(13),
                   .lastHireAt = row.Int64(14),
                   .copiesHired = row.Int(15)};
}

// The digests and the friend code are not written, so a change to those fields is lost.
void Account::Store(Database& db) const {
    db.Run(R"(
        UPDATE accounts SET nickname = ?, team = ?, gems = ?, elite_tokens = ?, super_tokens = ?,
            friend_points = ?, battle_tokens = ?, last_token_at = ?, last_collect_at = ?, last_daily_at = ?,
            daily_day = ?, last_hire_at = ?, copies_hired = ?
        WHERE id = ?)",
           nickname, team, gems, eliteTokens, superTokens, friendPoints, battleTokens, lastTokenAt,
           lastCollectAt, lastDailyAt, dailyDay, lastHireAt, copiesHired, id);
}

void Account::Receive(Database& db, const protocol::Reward& reward) {
    if (reward.code == protocol::REWARD_HERO_ID) {
        // The first reward inserts its quantity as the experience, uncapped by `min` because an
        // int cannot exceed MOST; later ones add to it.
        db.Run(R"(
            INSERT INTO heroes VALUES (?1, ?2, ?3)
            ON CONFLICT DO UPDATE SET experience = min(experience + ?3, ?4))",
               id, reward.counter, reward.quantity, MOST);
        return;
    }
    int& balance = this->*CurrencyOf(reward.code).balance;
    balance = CappedSum(balance, reward.quantity);
}

void Account::Pay(const protocol::Reward& price) {
    const Currency currency = CurrencyOf(price.code);
    int& balance = this->*currency.balance;
    // Checked before the subtraction, so a refusal leaves the balance as it was.
    if (balance < price.quantity) throw Refusal(std::string("You don't have enough ") + currency.name + ".");
    balance -= price.quantity;
}

void Account::RegainBattleTokens(Seconds now) {
    const Seconds earned = std::max<Seconds>(now - lastTokenAt, 0) / protocol::SECONDS_PER_BATTLE_TOKEN;
    if (battleTokens + earned >= protocol::MAX_BATTLE_TOKENS) {
        battleTokens = std::max(battleTokens, protocol::MAX_BATTLE_TOKENS);
        // A full balance banks no waiting time, though one above the maximum is kept.
        lastTokenAt = now;
    } else {
        battleTokens += static_cast<int>(earned);
        // The unfinished part of an interval still counts: after 2.5 intervals, 2 tokens are added
        // and the time moves on by 2. If the clock has gone back, `min` brings the time back to
        // `now`, so that regaining does not stall.
        lastTokenAt = std::min(now, lastTokenAt + earned * protocol::SECONDS_PER_BATTLE_TOKEN);
    }
}

}  // namespace ember::server
