/*
 * Keeps one entry's rivals in the targets table, from the draw to the count of wins. Draw takes
 * players from NearbyPlayers, which has DrawnEvenly settle ties at the far edge of each strength
 * range, then fills the gaps with computer camps and replaces the stored rows. Records, Find and
 * CountWin work on those rows, so they use the teams as they stood at the draw.
 */
#include "server/state/TargetList.h"

#include <algorithm>
#include <iterator>

#include "server/ComputerCamp.h"
#include "server/Dice.h"
#include "server/state/Database.h"

namespace ember::server {
namespace {

// Text that does not parse becomes a default Team, so that one bad row does not stop the whole
// list from loading.
Team StoredTeam(std::string_view text) {
    return Team::Parse(text).value_or(Team());
}

}  // namespace

void TargetList::Draw(const Account& player, Dice& dice) {
    const Team team = StoredTeam(player.team);
    std::vector<Target> targets = NearbyPlayers(team.attackPower, dice);
    // The players come weaker ones first and may be more than a list holds. Shuffling them makes
    // the cut at TARGETS_PER_LIST below a random one, and the slots say nothing about strength.
    dice.Shuffle(targets);

    std::vector<ComputerCamp> camps = ComputerCamp::All(entry_.event);
    dice.Shuffle(camps);
    // Here i counts camps, not slots: in a list of 10 with 7 players, camps 0 to 2 take the last
    // places with the first three strengths. With no players at all, both camps and CAMP_STRENGTHS
    // have to reach TARGETS_PER_LIST.
    for (std::size_t i = 0; targets.size() < rules::TARGETS_PER_LIST; ++i) {
        targets.push_back({camps[i].UserID(), camps[i].TeamAgainst(team, rules::CAMP_STRENGTHS[i])});
    }

    // The old rows go first, and their wins with them; otherwise two draws would mix under one
    // entry.
    Clear();
    for (int slot = 0; slot < rules::TARGETS_PER_LIST; ++slot) {
        db_.Run("INSERT INTO targets (entry, slot, rival, team) VALUES (?, ?, ?, ?)", entry_.id, slot,
                targets[slot].userID, targets[slot].team.ToText());
    }
}

void TargetList::DrawIfEmpty(const Account& player, Dice& dice) {
    if (!db_.Exists("SELECT 1 FROM targets WHERE entry = ?", entry_.id)) Draw(player, dice);
}

void TargetList::Clear() {
    db_.Run("DELETE FROM targets WHERE entry = ?", entry_.id);
}

std::vector<std::string> TargetList::Records(Seconds now) const {
    Rows rows = db_.Query(R"(
        SELECT rival, targets.team, wins,
               (SELECT nickname FROM accounts WHERE id = rival),
               (SELECT points FROM entries WHERE account = rival AND kind = ? AND event = ?)
        FROM targets WHERE entry = ? ORDER BY slot)",
                          entry_.event.kind, entry_.event.id, entry_.id);
    std::vector<std::string> records;
    while (rows.Next()) {
        CampRecord record{.userID = rows.Int(0), .nickname = rows.Text(3), .points = rows.Int(4)};
        // A camp's record replaces the whole of the one built from the row, so the stored team has
        // to be set after it.
        if (const auto camp = ComputerCamp::Find(entry_.event, record.userID)) record = camp->RecordAt(now);
        record.team = rows.Text(1);
        records.push_back(record.ToText(rows.Int(2)));
    }
    return records;
}

std::optional<TargetList::Target> TargetList::Find(int userID) const {
    Rows row = db_.Query("SELECT team, wins FROM targets WHERE entry = ? AND rival = ?", entry_.id, userID);
    if (!row.Next()) return std::nullopt;
    return Target{userID, StoredTeam(row.Text(0)), row.Int(1)};
}

void TargetList::CountWin(int userID) {
    db_.Run("UPDATE targets SET wins = wins + 1 WHERE entry = ? AND rival = ?", entry_.id, userID);
}

// The first range includes attackPower itself and the second starts above it, so nobody is drawn
// twice. With a power of 100 and a spread of 2 they run from 50 to 100 and from just over 100 to
// 200.
std::vector<TargetList::Target> TargetList::NearbyPlayers(double attackPower, Dice& dice) const {
    const auto kind = entry_.event.kind;
    const int event = entry_.event.id;
    std::vector<std::int64_t> entries =
        DrawnEvenly(db_.Query(R"(
            SELECT id, strength FROM entries
            WHERE kind = ?1 AND event = ?2 AND id != ?3 AND strength BETWEEN ?4 / ?5 AND ?4
            ORDER BY strength DESC LIMIT ?6)",
                              kind, event, entry_.id, attackPower, rules::TARGET_STRENGTH_SPREAD,
                              rules::TARGET_CANDIDATES),
                    dice);
    std::ranges::copy(DrawnEvenly(db_.Query(R"(
            SELECT id, strength FROM entries
            WHERE kind = ?1 AND event = ?2 AND id != ?3 AND strength > ?4 AND strength <= ?4 * ?5
            ORDER BY strength LIMIT ?6)",
                                            kind, event, entry_.id, attackPower,
                                            rules::TARGET_STRENGTH_SPREAD, rules::TARGET_CANDIDATES),
                                  dice),
                      std::back_inserter(entries));

    std::vector<Target> players;
    for (const std::int64_t entry : entries) {
        Rows row = db_.Query(
            "SELECT account, team FROM entries JOIN accounts ON accounts.id = account "
            "WHERE entries.id = ?",
            entry);
        if (row.Next()) players.push_back({row.Int(0), StoredTeam(row.Text(1))});
    }
    return players;
}

std::vector<std::int64_t> TargetList::DrawnEvenly(Rows nearest, Dice& dice) const {
    struct Candidate {
        std::int64_t entry;
        double strength;
    };
    std::vector<Candidate> candidates;
    while (nearest.Next()) candidates.push_back({nearest.Int64(0), nearest.Double(1)});
    std::vector<std::int64_t> entries;
    // Fewer rows than the limit means that the query gave its whole range, so no tie was cut off.
    if (std::ssize(candidates) < rules::TARGET_CANDIDATES) {
        for (const Candidate& candidate : candidates) entries.push_back(candidate.entry);
        return entries;
    }

    // The farthest of them may be one of many equally far, whom the order of the index would otherwise
    // choose by the time they joined. The places left go to as many of those as the dice pick.
    const double farthest = candidates.back().strength;
    for (const Candidate& candidate : candidates) {
        if (candidate.strength != farthest) entries.push_back(candidate.entry);
    }
    // With a limit of 4 and strengths 90, 85, 80 and 80, two entries are kept above and two places
    // are left for all those at 80.
    const int left = static_cast<int>(std::ssize(candidates) - std::ssize(entries));
    std::vector<std::int64_t> equals;
    // The range need not be checked again, since farthest came from within it.
    Rows rows = db_.Query("SELECT id FROM entries WHERE kind = ? AND event = ? AND id != ? AND strength = ?",
                          entry_.event.kind, entry_.event.id, entry_.id, farthest);
    while (rows.Next()) equals.push_back(rows.Int64(0));
    for (int i = 0; i < left && i < std::ssize(equals); ++i) {
        // A shuffle that stops early: each step swaps one of the entries not yet taken into place
        // i, so none is picked twice.
        std::swap(equals[i], equals[i + dice.Below(static_cast<int>(std::ssize(equals)) - i)]);
        entries.push_back(equals[i]);
    }
    return entries;
}

}  // namespace ember::server
