/*
 * Holds rewards in a table until the player claims them, and only then credits them to the
 * account. A claim deletes the rows and credits what the deletion returns, so a reward leaves the
 * inbox in the same statement that hands it over. Other endpoints add rewards through the sending
 * function and ask whether any are waiting. The daily reward takes the same path, at most once per
 * local day.
 */
#include "data/protocol/DailyRewards.h"
#include "platform/Strings.h"
#include "server/endpoints/Endpoints.h"

namespace ember::server {
namespace {

/// Credits the rewards that a deletion returns; false when there were none.
bool Credit(Call& call, Rows claimed) {
    bool bAny = false;
    // The flag is set in the loop's step, so it turns true only after a row has been credited.
    for (; claimed.Next(); bAny = true)
        call.account.Receive(call.db, {claimed.Int(0), claimed.Int(1), claimed.Int(2)});
    return bAny;
}

std::vector<std::string> Records(const Call& call) {
    Rows rows = call.db.Query(R"(
        SELECT id, code, quantity, counter, description, received_at
        FROM inbox WHERE account = ? ORDER BY id)",
                              call.account.id);
    std::vector<std::string> records;
    while (rows.Next()) {
        records.push_back(
            Join({rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4), rows.Text(5)}, ";"));
    }
    return records;
}

}  // namespace

Reply Unclaimed(Call& call) {
    const std::string& command = call.request.Text("c");
    if (command == "claim") {
        // The account is part of the condition, so the id of somebody else's reward finds nothing
        // and is refused.
        const bool bFound = Credit(
            call,
            call.db.Query("DELETE FROM inbox WHERE account = ? AND id = ? RETURNING code, quantity, counter",
                          call.account.id, call.request.Number("urid", 1)));
        if (!bFound) throw Refusal("This reward is no longer in your inbox.");
    } else if (command == "all") {
        // The result is ignored, since claiming everything from an empty inbox is no error.
        Credit(call, call.db.Query("DELETE FROM inbox WHERE account = ? RETURNING code, quantity, counter",
                                   call.account.id));
    } else if (command != "view") {
        Request::RefuseParameter("c");
    }
    return WalletAnswer(call.account).Set("syt", call.now).Set("r", ListText(Records(call)));
}

void SendToInbox(Call& call, const protocol::Reward& reward, const std::string& description) {
    call.db.Run(R"(
        INSERT INTO inbox (account, code, quantity, counter, description, received_at)
        VALUES (?, ?, ?, ?, ?, ?))",
                call.account.id, reward.code, reward.quantity, reward.counter, description, call.now);
}

void SendDailyReward(Call& call) {
    Account& account = call.account;
    // Whole local days are compared, not 24 hours: a reward at 23:50 does not hold back the one at
    // 00:10.
    if (LocalTimeAt(call.now) / rules::DAY <= LocalTimeAt(account.lastDailyAt) / rules::DAY) return;
    account.lastDailyAt = call.now;
    // The position moves on by one for each reward sent, so missed days skip nothing. After the
    // last reward it wraps to 0, which the text calls day 1.
    account.dailyDay = (account.dailyDay + 1) % static_cast<int>(protocol::DAILY_REWARDS.size());
    SendToInbox(call, protocol::DAILY_REWARDS.at(account.dailyDay),
                "Daily reward, day " + std::to_string(account.dailyDay + 1));
}

bool HasUnclaimedRewards(const Call& call) {
    return call.db.Exists("SELECT 1 FROM inbox WHERE account = ?", call.account.id);
}

}  // namespace ember::server
