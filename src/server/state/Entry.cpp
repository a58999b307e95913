/*
 * Reads and writes a player's row for one event. Of only looks, and returns id 0 when there is no
 * row; Enter inserts the missing row and needs its new id before the standing can be worked out.
 * Store derives the standing afresh from points and id, so the two columns agree.
 */
#include "server/state/Entry.h"

#include "server/state/Database.h"

namespace ember::server {

Entry Entry::Of(Database& db, int accountID, const Event& event) {
    Rows row = db.Query(R"(
        SELECT id, points, steps, move_tokens, last_mission_at, last_refresh_at
        FROM entries WHERE account = ? AND kind = ? AND event = ?)",
                        accountID, event.kind, event.id);
    if (!row.Next()) return {event};
    return {event, row.Int64(0), row.Int(1), row.Int(2), row.Int(3), row.Int64(4), row.Int64(5)};
}

Entry Entry::Enter(Database& db, int accountID, const Event& event) {
    Entry entry = Of(db, accountID, event);
    if (!entry.HasEntered()) {
        const Seconds rankDueAt = event.Format().ranks.empty() ? 0 : event.End();
        entry.id = db.Insert("INSERT INTO entries (account, kind, event, rank_due_at) VALUES (?, ?, ?, ?)",
                             accountID, event.kind, event.id, rankDueAt);
        // The insert leaves the standing at its default 0. Storing makes it -id for a player
        // without points, which puts earlier entrants higher.
        entry.Store(db);
    }
    return entry;
}

void Entry::Store(Database& db) const {
    db.Run(R"(
        UPDATE entries SET points = ?, standing = ?, steps = ?, move_tokens = ?, last_mission_at = ?,
            last_refresh_at = ?
        WHERE id = ?)",
           points, Standing(), steps, moveTokens, lastMissionAt, lastRefreshAt, id);
}

void Entry::StoreStrength(Database& db, double attackPower) const {
    db.Run("UPDATE entries SET strength = ? WHERE id = ?", attackPower, id);
}

}  // namespace ember::server
