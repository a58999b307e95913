/*
 * Holds what seasons and events share: joining, prize lists, leaderboards, scoring and the paying
 * of prizes. RequestedEvent admits only the event now running, and JoinedEntry builds on it to
 * find the player's entry. ListedEvent is wider, so lists can also be read for past events and the
 * next one. Prizes reach the player through SendPrize, either from Score when points cross a
 * milestone or from PayRankRewards after the event has ended.
 */
#include "data/protocol/Accounts.h"
#include "platform/Strings.h"
#include "server/endpoints/Endpoints.h"
#include "server/state/Leaderboard.h"
#include "server/state/TargetList.h"

namespace ember::server {
namespace {

/// The lists can be read for anything up to the next event of a kind.
Event ListedEvent(const Call& call, EventKind kind) {
    return {kind, call.request.Number(FormatOf(kind).idKey, 1, Event::Latest(kind, call.now).Next().id)};
}

void SendPrize(Call& call, const Event& event, const rules::Prize& prize, const std::string& reason) {
    for (const protocol::Reward& reward : prize.rewards) {
        if (reward.code != 0)
            SendToInbox(call, event.Resolve(reward), std::string(event.Format().name) + ": " + reason);
    }
}

// Takes the first bracket whose goal is not below the rank, so the table must be in rising order
// and not empty. With goals 1, 3 and 10, rank 2 falls in the bracket of 3 and rank 4 in that of
// 10.
const rules::Prize& BracketOf(std::span<const rules::Prize> brackets, int rank) {
    const auto bracket =
        std::ranges::find_if(brackets, [rank](const rules::Prize& prize) { return rank <= prize.goal; });
    return bracket != brackets.end() ? *bracket : brackets.back();
}

// The entry that has been due longest comes first. A rank_due_at of 0 means that nothing is owed.
std::optional<Event> FirstUnpaidEvent(const Call& call) {
    Rows row = call.db.Query(R"(
        SELECT kind, event FROM entries
        WHERE account = ? AND rank_due_at > 0 AND rank_due_at <= ? ORDER BY rank_due_at)",
                             call.account.id, call.now);
    if (!row.Next()) return std::nullopt;
    return Event{static_cast<EventKind>(row.Int(0)), row.Int(1)};
}

}  // namespace

Reply JoinEvent(Call& call, EventKind kind) {
    const Event event = RequestedEvent(call, kind);
    constexpr int HIGHEST_VERSION_TAG = 9999;
    if (call.request.Number("vt", 0, HIGHEST_VERSION_TAG) < protocol::VERSION_TAG)
        throw Refusal("Please update the game to take part.");
    // The nickname may be left out, in which case the one already on the account has to do.
    if (const std::string* nickname = call.request.Find("u"))
        call.account.nickname = CheckedNickname(*nickname);
    if (HoldsOnlyBlanks(call.account.nickname)) throw Refusal("Please pick a nickname first.");

    // The entry is made before the team is read, so a bad team text is refused with the entry
    // already written, and the undoing that follows a Refusal removes it.
    AcceptTeam(call, Entry::Enter(call.db, call.account.id, event));
    return Answer().Set("s", 1);
}

Reply RewardLists(Call& call, EventKind kind) {
    const Event event = ListedEvent(call, kind);
    return Answer()
        .Set("p", PrizesText(event, event.Format().milestones))
        .Set("r", PrizesText(event, event.Format().ranks));
}

Reply Leaderboards(Call& call, EventKind kind) {
    const Event event = ListedEvent(call, kind);
    const Leaderboard board(call.db, event, call.now);
    return Answer()
        .Set("tl", ListText(board.Top()))
        .Set("nl", ListText(board.Around(Entry::Of(call.db, call.account.id, event))));
}

std::optional<Event> ShownEvent(EventKind kind, Seconds now) {
    const Event latest = Event::Latest(kind, now);
    return latest.id > 0 ? std::optional(latest) : std::nullopt;
}

Answer StatusAnswer(const Call& call, EventKind kind, const std::optional<Event>& event) {
    const EventFormat& format = FormatOf(kind);
    Answer answer;
    answer.Set("st", call.now).Set("u", call.account.nickname).Set("ur", HasUnclaimedRewards(call));
    answer.Set(format.idKey, event ? event->id : 0);
    // The length is sent as a difference from the start, not as the time of the end.
    if (event) answer.Set("ds", event->Start()).Set("d", event->End() - event->Start());
    return answer;
}

std::string ThresholdsText(const Event& event) {
    std::vector<std::string> thresholds;
    for (const rules::Prize& prize : event.Format().milestones)
        thresholds.push_back(std::to_string(prize.goal));
    return ListText(thresholds);
}

std::string PrizesText(const Event& event, std::span<const rules::Prize> prizes) {
    std::vector<std::string> records;
    for (const rules::Prize& prize : prizes) {
        std::string& record = records.emplace_back(std::to_string(prize.goal));
        for (const protocol::Reward& reward : prize.rewards) {
            const auto [code, quantity, counter] = event.Resolve(reward);
            if (code == 0) continue;
            // A record reads goal:code#quantity#counter, with one such group for each reward that
            // is not empty.
            record +=
                ":" + std::to_string(code) + "#" + std::to_string(quantity) + "#" + std::to_string(counter);
        }
    }
    return ListText(records);
}

Event RequestedEvent(const Call& call, EventKind kind) {
    const int id = call.request.Number(FormatOf(kind).idKey, 1);
    const auto event = Event::Running(kind, call.now);
    if (!event || event->id != id) throw Refusal("This event is not running.");
    return *event;
}

Entry JoinedEntry(const Call& call, EventKind kind) {
    const Entry entry = Entry::Of(call.db, call.account.id, RequestedEvent(call, kind));
    if (!entry.HasEntered()) throw Refusal("You have not joined this event.");
    return entry;
}

Team AcceptTeam(Call& call, const Entry& entry) {
    const auto team = Team::Parse(call.request.Text("d"));
    if (!team) throw Refusal("Your team could not be read.");
    // The text is written anew from the parsed team, so what others are shown is the server's own
    // spelling and not the player's.
    call.account.team = team->ToText();
    entry.StoreStrength(call.db, team->attackPower);
    return *team;
}

bool Score(Call& call, Entry& entry, int points) {
    const int before = entry.points;
    entry.points = CappedSum(before, points);
    entry.Store(call.db);

    // Points never fall, so each milestone is crossed once.
    bool bMilestone = false;
    for (const rules::Prize& prize : entry.event.Format().milestones) {
        // The lower bound is strict and the upper one is not. Going from 35 to 50 points crosses a
        // goal of 40, while a player who already stands at 40 does not get it again. One large
        // gain can cross several goals, and each is sent.
        if (before < prize.goal && prize.goal <= entry.points) {
            SendPrize(call, entry.event, prize, "reached " + std::to_string(prize.goal) + " points");
            bMilestone = true;
        }
    }
    return bMilestone;
}

void PayRankRewards(Call& call) {
    // Standings cannot change after the end, so each player can be paid on their return.
    while (const auto event = FirstUnpaidEvent(call)) {
        const Entry entry = Entry::Of(call.db, call.account.id, *event);
        // Places count from 0 and the goals of the brackets from 1, so place 0 is rank 1.
        const int rank = Leaderboard(call.db, *event, call.now).PlaceOf(entry) + 1;
        SendPrize(call, *event, BracketOf(event->Format().ranks, rank),
                  "finished at rank " + std::to_string(rank));
        // This also ends the loop: until the mark is cleared, FirstUnpaidEvent would find the same
        // entry again and its prize would be sent repeatedly.
        call.db.Run("UPDATE entries SET rank_due_at = 0 WHERE id = ?", entry.id);
        TargetList(call.db, entry).Clear();
    }
}

}  // namespace ember::server
