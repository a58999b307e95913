/*
 * Adds friends by code, lists them by name and pays out friend points that grow with their number.
 * A friendship is two rows, one in each direction, so an account's own rows are enough for its
 * list and its count. That count serves the limit check, the payout and the replies. The time of
 * the last collection, kept on the account, decides when the next one is due.
 */
#include "data/protocol/Accounts.h"
#include "server/endpoints/Endpoints.h"

namespace ember::server {
namespace {

int CountFriends(Database& db, int accountID) {
    return db.Count("SELECT count(*) FROM friends WHERE account = ?", accountID);
}

std::string ShownName(const std::string& nickname) {
    return nickname.empty() ? std::string(protocol::NO_NICKNAME) : nickname;
}

/// Returns the new friend's name.
std::string Befriend(Call& call, std::string_view friendCode) {
    Database& db = call.db;
    const int self = call.account.id;
    const auto found = db.Number("SELECT id FROM accounts WHERE friend_code = lower(trim(?))", friendCode);
    if (!found) throw Refusal("Nobody has this friend code. Please double check it.");
    const int other = static_cast<int>(*found);

    if (other == self) throw Refusal("This is your own friend code.");
    if (db.Exists("SELECT 1 FROM friends WHERE account = ? AND friend = ?", self, other))
        throw Refusal("You are friends already.");
    if (CountFriends(db, self) >= protocol::MAX_FRIENDS) throw Refusal("Your friends list is full.");
    // The other player gains a row too, so without this check newcomers could push that list past
    // the limit.
    if (CountFriends(db, other) >= protocol::MAX_FRIENDS)
        throw Refusal("This player's friends list is full.");

    // One statement writes both directions: accounts 3 and 8 get (3, 8) and (8, 3).
    db.Run("INSERT INTO friends VALUES (?1, ?2), (?2, ?1)", self, other);
    return ShownName(Account::Find(db, other)->nickname);
}

}  // namespace

Reply Friends(Call& call) {
    Answer answer;
    // This runs before the count below, so "q" already includes a friend who was just added.
    if (const std::string* code = call.request.Find("fc")) answer.Set("u", Befriend(call, *code));
    return answer.Set("fc", call.account.friendCode).Set("q", CountFriends(call.db, call.account.id));
}

Reply FriendsList(Call& call) {
    Rows rows = call.db.Query(R"(
        SELECT nickname FROM friends JOIN accounts ON id = friend
        WHERE account = ? ORDER BY nickname COLLATE NOCASE)",
                              call.account.id);
    std::vector<std::string> names;
    while (rows.Next()) names.push_back(ShownName(rows.Text(0)));
    // The game counts this reply's members, so it holds nothing but the names.
    return {.body = ListText(names)};
}

Reply CollectFriendPoints(Call& call) {
    Account& account = call.account;
    if (call.request.Text("c") != "buy") Request::RefuseParameter("c");
    if (call.now < account.lastCollectAt + rules::FP_COLLECT_INTERVAL)
        throw Refusal("Your free friend points are not ready yet.");

    const int earned = rules::FP_PER_COLLECT + rules::FP_PER_FRIEND * CountFriends(call.db, account.id);
    account.Receive(call.db, protocol::FriendPoints(earned));
    // Set before the reply is described, since "fplr" reports it and the wait left is fplr + fpt -
    // syt.
    account.lastCollectAt = call.now;

    Answer answer;
    DescribeFriendPoints(call, answer);
    return answer.Set("fp", account.friendPoints).Set("fpe", earned);
}

void DescribeFriendPoints(const Call& call, Answer& answer) {
    answer.Set("nof", CountFriends(call.db, call.account.id))
        .Set("fplr", call.account.lastCollectAt)
        .Set("fpt", rules::FP_COLLECT_INTERVAL)
        .Set("syt", call.now);
}

}  // namespace ember::server
