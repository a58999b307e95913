/*
 * Ranks an event's players together with the computer camps that fill a thin field. The
 * constructor fixes the camps and their points as of `now`, while players are read from the
 * database at each call. PlaceOf counts the standings above an entry, and Around uses that place
 * to choose the rows that Records merges and numbers.
 */
#include "server/state/Leaderboard.h"

#include <algorithm>
#include <limits>

#include "server/ComputerCamp.h"
#include "server/state/Database.h"

namespace ember::server {

Leaderboard::Leaderboard(Database& db, const Event& event, Seconds now) : db_(db), event_(event) {
    // The LIMIT ends the count once no camp is needed, and keeps the number of camps from going
    // below 0. Each player up to there displaces one camp.
    const int players =
        db.Count("SELECT count(*) FROM (SELECT 1 FROM entries WHERE kind = ? AND event = ? LIMIT ?)",
                 event.kind, event.id, rules::COMPUTER_CAMPS);
    const auto camps = ComputerCamp::All(event);
    for (int i = 0; i < rules::COMPUTER_CAMPS - players; ++i) {
        const CampRecord camp = camps[i].RecordAt(now);
        computerCamps_.push_back({StandingOf(camp.points, camp.userID), camp});
    }
}

int Leaderboard::PlaceOf(const Entry& entry) const {
    const std::int64_t standing = entry.Standing();
    const auto camps =
        std::ranges::count_if(computerCamps_, [&](const Row& row) { return row.standing > standing; });
    // Above the standing are those who share its leading digits up to one place and have a greater digit
    // there; in the first place, up to the sign, any greater digit.
    return static_cast<int>(camps) + db_.Count(R"(
        SELECT coalesce(sum(count), 0) FROM standing_levels CROSS JOIN standing_counts
        WHERE kind = ?1 AND event = ?2 AND standing_counts.level = standing_levels.level
              AND prefix BETWEEN (?3 >> shift) + 1 AND iif(shift = 60, 7, (?3 >> shift) | 15))",
                                               event_.kind, event_.id, standing);
}

std::vector<std::string> Leaderboard::Top() const {
    return Records(std::numeric_limits<std::int64_t>::max(), 0, rules::TOP_PLACES);
}

std::vector<std::string> Leaderboard::Around(const Entry& entry) const {
    if (!entry.HasEntered()) return {};
    const int place = PlaceOf(entry);
    if (place < rules::TOP_PLACES) return {};
    // Stops short of the places that Top shows: at place TOP_PLACES + 1, at most one row above is
    // given.
    const int above = std::min(rules::NEARBY_PLACES, place - rules::TOP_PLACES);
    return Records(StandingAbove(entry.Standing(), above), place - above, above + 1 + rules::NEARBY_PLACES);
}

std::vector<std::string> Leaderboard::Records(std::int64_t from, int firstPlace, int count) const {
    std::vector<Row> rows;
    std::ranges::copy_if(computerCamps_, std::back_inserter(rows),
                         [&](const Row& row) { return row.standing <= from; });
    // `count` players suffice even if no camp is among the rows; the merged list is cut to `count`
    // below.
    Rows players = db_.Query(R"(
        SELECT standing, account, team, nickname, points FROM entries JOIN accounts ON accounts.id = account
        WHERE kind = ? AND event = ? AND standing <= ? ORDER BY standing DESC LIMIT ?)",
                             event_.kind, event_.id, from, count);
    while (players.Next()) {
        rows.push_back(
            {players.Int64(0), {players.Int(1), players.Text(2), players.Text(3), players.Int(4)}});
    }
    std::ranges::sort(rows, std::greater(), &Row::standing);

    std::vector<std::string> records;
    for (int i = 0; i < count && i < std::ssize(rows); ++i)
        records.push_back(rows[i].camp.ToText(firstPlace + i));
    return records;
}

std::int64_t Leaderboard::StandingAbove(std::int64_t standing, int places) const {
    std::vector<std::int64_t> ladder = {standing};
    for (const Row& row : computerCamps_) {
        if (row.standing > standing) ladder.push_back(row.standing);
    }
    Rows players = db_.Query(
        "SELECT standing FROM entries WHERE kind = ? AND event = ? AND standing > ? ORDER BY standing LIMIT "
        "?",
        event_.kind, event_.id, standing, places);
    while (players.Next()) ladder.push_back(players.Int64(0));
    std::ranges::sort(ladder);
    // Index 0 is the standing itself. From 100, with camps at 130 and 150 and players at 110 and
    // 120, two places above is 120. `at` throws if the ladder is too short.
    return ladder.at(places);
}

}  // namespace ember::server
