#include <utility>
#include <vector>

#include "data/protocol/Duels.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "server/endpoints/Endpoints.h"

namespace ember::server {
namespace {

/// Someone whose wrong codes are counted.
struct Guesser {
    std::string name;
    int allowance;
};

std::vector<Guesser> GuessersOf(const Call& call) {
    std::vector<Guesser> guessers = {{std::to_string(call.account.id), rules::WRONG_CODES_PER_ACCOUNT}};
    if (!call.peer.empty())
        guessers.push_back({call.secrets.Digest("peer", call.peer), rules::WRONG_CODES_PER_PEER});
    return guessers;
}

bool MayGuess(const Call& call) {
    call.db.Run("DELETE FROM wrong_codes WHERE at <= ?", call.now - rules::WRONG_CODE_MEMORY);
    return std::ranges::all_of(GuessersOf(call), [&](const Guesser& guesser) {
        return call.db.Count("SELECT count(*) FROM wrong_codes WHERE guesser = ?", guesser.name) <
               guesser.allowance;
    });
}

void CountWrongGuess(const Call& call) {
    for (const Guesser& guesser : GuessersOf(call)) {
        call.db.Run("INSERT INTO wrong_codes VALUES (?, ?)", guesser.name, call.now);
    }
}

std::optional<Account> OwnerOf(const Call& call, std::string_view code) {
    const auto parts = Split(Trim(code), ':');
    if (parts.size() != 2) return std::nullopt;
    auto owner = Account::Find(call.db, ParseInt(parts[0]).value_or(0));
    return owner && IsRetrievalCodeOf(*owner, call.secrets, parts[1]) ? owner : std::nullopt;
}

/// What the receiver already had is kept, since it may have been paid for.
void MoveBelongings(Database& db, Account& from, Account& to) {
    to.Receive(db, protocol::Gems(std::exchange(from.gems, 0)));
    to.Receive(db, protocol::EliteTokens(std::exchange(from.eliteTokens, 0)));
    to.Receive(db, protocol::SuperTokens(std::exchange(from.superTokens, 0)));
    to.Receive(db, protocol::FriendPoints(std::exchange(from.friendPoints, 0)));

    // Of the battle tokens, only those above the cap are sure to have been bought.
    if (const int bought = from.battleTokens - protocol::MAX_BATTLE_TOKENS; bought > 0) {
        from.battleTokens -= bought;
        to.battleTokens = CappedSum(to.battleTokens, bought);
    }

    for (Rows hero = db.Query("DELETE FROM heroes WHERE account = ? RETURNING hero, experience", from.id);
         hero.Next();) {
        to.Receive(db, protocol::Hero(hero.Int(0), hero.Int(1)));
    }
    db.Run("UPDATE inbox SET account = ? WHERE account = ?", to.id, from.id);
}

void MoveCareer(const Account& from, Account& to) {
    if (to.nickname.empty()) {
        to.nickname = from.nickname;
        to.team = from.team;
    }
    if (from.lastDailyAt != 0) to.dailyDay = from.dailyDay;
    to.lastDailyAt = std::max(to.lastDailyAt, from.lastDailyAt);
    to.lastCollectAt = std::max(to.lastCollectAt, from.lastCollectAt);
    if (from.lastHireAt > to.lastHireAt) {
        to.lastHireAt = from.lastHireAt;
        to.copiesHired = from.copiesHired;
    }
}

/// Where both have entered the same event, the receiver ends up with the entry that has come further. Its own
/// is first set aside under a negative event id, since an account has one entry an event.
void MoveEntries(Database& db, int fromID, int toID) {
    db.Run(R"(
        UPDATE entries AS own SET event = -event WHERE account = ?2 AND EXISTS (
            SELECT 1 FROM entries WHERE account = ?1 AND kind = own.kind AND event = own.event
                AND (points, steps, move_tokens) > (own.points, own.steps, own.move_tokens)))",
           fromID, toID);
    db.Run("UPDATE OR IGNORE entries SET account = ?2 WHERE account = ?1", fromID, toID);
    db.Run("UPDATE entries SET account = ?1, event = -event WHERE account = ?2 AND event < 0", fromID, toID);
}

}  // namespace

Reply Retrieve(Call& call) {
    const std::string& code = call.request.Text("rc");
    const std::string* command = call.request.Find("c");
    if (command && *command != "retrieve") Request::RefuseParameter("c");
    if (!MayGuess(call)) throw Refusal("Too many wrong codes. Please try again later.");

    std::optional<Account> owner = OwnerOf(call, code);
    if (!owner) {
        // The game knows a wrong code by the empty reply, and a refusal would undo the count.
        CountWrongGuess(call);
        return {};
    }
    if (!HasSave(call.db, owner->id))
        throw Refusal("This game has no cloud save yet. Upload it in the settings of its device first.");

    if (command && owner->id != call.account.id) {
        // The save is copied, not moved, so that a transfer whose reply was lost can be repeated.
        call.db.Run("INSERT OR REPLACE INTO saves SELECT ?, document FROM saves WHERE account = ?",
                    call.account.id, owner->id);
        call.account.RegainBattleTokens(call.now);
        MoveBelongings(call.db, *owner, call.account);
        MoveCareer(*owner, call.account);
        MoveEntries(call.db, owner->id, call.account.id);
        owner->Store(call.db);
    }
    // The save holds the balances of its last upload; the game lays these over it.
    return WalletAnswer(call.account).Set("s", 1);
}

}  // namespace ember::server
