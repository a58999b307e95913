/*
 * Brings a database to the layout that the rest of the server expects, or refuses it. The steps
 * form a chain led by SQLite's user_version: an empty database gets the first layout and is marked
 * 1, and whatever is marked 1 has its times converted and its standings counted, and is marked 2.
 * A new database therefore takes the same road as an old one. All of it happens in one
 * transaction, so a failure leaves the database as it was found.
 */
#include "server/state/Schema.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "server/Calendar.h"
#include "server/state/Database.h"

namespace ember::server {
namespace {

// The mark that PrepareSchema demands at the end. Each script sets its own number as its last
// statement, so raising this one also takes a step that leads from 2 to the new number.
constexpr int SCHEMA_VERSION = 2;

// Times are whole seconds on the server's clock; 0 is "never".
constexpr Sql SCHEMA = R"(
    CREATE TABLE hash_key (id INTEGER PRIMARY KEY CHECK (id = 1), key TEXT NOT NULL);

    CREATE TABLE accounts (
        id              INTEGER PRIMARY KEY,
        device_digest   TEXT NOT NULL UNIQUE,
        token_digest    TEXT NOT NULL,
        code_digest     TEXT NOT NULL,
        friend_code     TEXT NOT NULL UNIQUE,
        nickname        TEXT NOT NULL DEFAULT '',
        team            TEXT NOT NULL DEFAULT '',
        gems            INTEGER NOT NULL DEFAULT 0 CHECK (gems >= 0),
        elite_tokens    INTEGER NOT NULL DEFAULT 0 CHECK (elite_tokens >= 0),
        super_tokens    INTEGER NOT NULL DEFAULT 0 CHECK (super_tokens >= 0),
        friend_points   INTEGER NOT NULL DEFAULT 0 CHECK (friend_points >= 0),
        battle_tokens   INTEGER NOT NULL DEFAULT 0 CHECK (battle_tokens >= 0),
        last_token_at   INTEGER NOT NULL DEFAULT 0,
        last_collect_at INTEGER NOT NULL DEFAULT 0,
        last_daily_at   INTEGER NOT NULL DEFAULT 0,
        daily_day       INTEGER NOT NULL DEFAULT -1,
        last_hire_at    INTEGER NOT NULL DEFAULT 0,
        copies_hired    INTEGER NOT NULL DEFAULT 0
    );

    CREATE TABLE saves (account INTEGER PRIMARY KEY REFERENCES accounts, document TEXT NOT NULL);

    CREATE TABLE heroes (
        account    INTEGER NOT NULL REFERENCES accounts,
        hero       INTEGER NOT NULL,
        experience INTEGER NOT NULL,
        PRIMARY KEY (account, hero)
    ) WITHOUT ROWID;

    -- Every friendship has a row for each direction.
    CREATE TABLE friends (
        account INTEGER NOT NULL REFERENCES accounts,
        friend  INTEGER NOT NULL REFERENCES accounts,
        PRIMARY KEY (account, friend)
    ) WITHOUT ROWID;

    -- Ids are never used twice, so a claim that is repeated cannot take another reward.
    CREATE TABLE inbox (
        id          INTEGER PRIMARY KEY AUTOINCREMENT,
        account     INTEGER NOT NULL REFERENCES accounts,
        code        INTEGER NOT NULL,
        quantity    INTEGER NOT NULL,
        counter     INTEGER NOT NULL,
        description TEXT NOT NULL,
        received_at INTEGER NOT NULL
    );
    CREATE INDEX inbox_by_account ON inbox (account);

    CREATE TABLE orders (id TEXT PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts) WITHOUT ROWID;

    CREATE TABLE wrong_codes (guesser TEXT NOT NULL, at INTEGER NOT NULL);
    CREATE INDEX wrong_codes_by_guesser ON wrong_codes (guesser);
    CREATE INDEX wrong_codes_by_time ON wrong_codes (at);

    CREATE TABLE entries (
        id              INTEGER PRIMARY KEY,
        account         INTEGER NOT NULL REFERENCES accounts,
        kind            INTEGER NOT NULL,
        event           INTEGER NOT NULL,
        rank_due_at     INTEGER NOT NULL,  -- 0 once the rank is paid, or where there are no ranks
        points          INTEGER NOT NULL DEFAULT 0,
        standing        INTEGER NOT NULL DEFAULT 0,
        strength        REAL NOT NULL DEFAULT 0,
        steps           INTEGER NOT NULL DEFAULT 0,
        move_tokens     INTEGER NOT NULL DEFAULT 0 CHECK (move_tokens >= 0),
        last_mission_at INTEGER NOT NULL DEFAULT 0,
        last_refresh_at INTEGER NOT NULL DEFAULT 0,
        UNIQUE (account, kind, event)
    );
    CREATE INDEX entries_by_standing ON entries (kind, event, standing);
    CREATE INDEX entries_by_strength ON entries (kind, event, strength);
    CREATE INDEX entries_unpaid ON entries (account, rank_due_at) WHERE rank_due_at > 0;

    CREATE TABLE targets (
        entry INTEGER NOT NULL REFERENCES entries,
        slot  INTEGER NOT NULL,
        rival INTEGER NOT NULL,  -- an account, or a computer camp
        team  TEXT NOT NULL,     -- as it was when the list was drawn
        wins  INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (entry, slot)
    ) WITHOUT ROWID;

    CREATE TABLE scavenge_counts (
        entry INTEGER NOT NULL REFERENCES entries,
        task  INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (entry, task)
    ) WITHOUT ROWID;

    PRAGMA user_version = 1;
)";

// A place is the number of standings above it, which no index counts in fewer steps than it has rows. So each
// event's standings are also counted by their leading hexadecimal digits: a row for every prefix that some
// standing has, at each of 16 levels. The standings above one are then those with a greater digit in one
// place and the same digits before it, which is 16 short ranges of these rows (see Leaderboard::PlaceOf).
// Triggers keep the counts with the entries, in the same transaction.
constexpr Sql COUNTED_STANDINGS = R"(
    CREATE TABLE standing_levels (level INTEGER PRIMARY KEY, shift INTEGER NOT NULL);
    INSERT INTO standing_levels
        VALUES (0, 0), (1, 4), (2, 8), (3, 12), (4, 16), (5, 20), (6, 24), (7, 28), (8, 32), (9, 36),
               (10, 40), (11, 44), (12, 48), (13, 52), (14, 56), (15, 60);

    CREATE TABLE standing_counts (
        kind   INTEGER NOT NULL,
        event  INTEGER NOT NULL,
        level  INTEGER NOT NULL,
        prefix INTEGER NOT NULL,  -- a standing >> (4 * level)
        count  INTEGER NOT NULL,
        PRIMARY KEY (kind, event, level, prefix)
    ) WITHOUT ROWID;

    INSERT INTO standing_counts
        SELECT kind, event, level, standing >> shift, count(*) FROM entries JOIN standing_levels
        GROUP BY kind, event, level, standing >> shift;

    -- A prefix that no standing has any more is no row.
    CREATE TRIGGER standing_count_emptied AFTER UPDATE OF count ON standing_counts WHEN new.count = 0 BEGIN
        DELETE FROM standing_counts
            WHERE kind = new.kind AND event = new.event AND level = new.level AND prefix = new.prefix;
    END;

    CREATE TRIGGER standing_entered AFTER INSERT ON entries BEGIN
        INSERT INTO standing_counts SELECT new.kind, new.event, level, new.standing >> shift, 1 FROM standing_levels
            WHERE true ON CONFLICT DO UPDATE SET count = count + 1;
    END;

    CREATE TRIGGER standing_left AFTER DELETE ON entries BEGIN
        UPDATE standing_counts SET count = count - 1
            WHERE kind = old.kind AND event = old.event
                  AND (level, prefix) IN (SELECT level, old.standing >> shift FROM standing_levels);
    END;

    CREATE TRIGGER standing_changed AFTER UPDATE OF kind, event, standing ON entries
    WHEN old.kind != new.kind OR old.event != new.event OR old.standing != new.standing BEGIN
        UPDATE standing_counts SET count = count - 1
            WHERE kind = old.kind AND event = old.event
                  AND (level, prefix) IN (SELECT level, old.standing >> shift FROM standing_levels);
        INSERT INTO standing_counts SELECT new.kind, new.event, level, new.standing >> shift, 1 FROM standing_levels
            WHERE true ON CONFLICT DO UPDATE SET count = count + 1;
    END;

    PRAGMA user_version = 2;
)";

/// Moves the times of one column, chosen with their rows' keys by `select`, from the host's local clock, on
/// which the first version kept them, to the server's.
void MoveToTheServersClock(Database& db, Sql select, Sql update) {
    // The rows are gathered before the first update because the updates change the very column
    // that `select` filters on. SQLite does not promise what a running query sees of rows changed
    // under it, and a row met twice would be converted twice.
    std::vector<std::pair<std::int64_t, Seconds>> times;
    // `rows` lives only as long as this loop, so the query is reset before the updates begin.
    for (Rows rows = db.Query(select); rows.Next();) times.emplace_back(rows.Int64(0), rows.Int64(1));
    // The values are bound in order, so an `update` text must name the time first and the key
    // second.
    for (const auto& [key, localTime] : times) db.Run(update, MomentOf(localTime), key);
}

// Covers the nine columns that hold times: four of accounts, one of inbox, one of wrong_codes and
// three of entries. Nothing in a row tells whether it has been converted, so this may run only
// while the database is marked 1.
void MoveTimesToTheServersClock(Database& db) {
    // 0 stays "never".
    MoveToTheServersClock(db, "SELECT id, last_token_at FROM accounts WHERE last_token_at > 0",
                          "UPDATE accounts SET last_token_at = ? WHERE id = ?");
    MoveToTheServersClock(db, "SELECT id, last_collect_at FROM accounts WHERE last_collect_at > 0",
                          "UPDATE accounts SET last_collect_at = ? WHERE id = ?");
    MoveToTheServersClock(db, "SELECT id, last_daily_at FROM accounts WHERE last_daily_at > 0",
                          "UPDATE accounts SET last_daily_at = ? WHERE id = ?");
    MoveToTheServersClock(db, "SELECT id, last_hire_at FROM accounts WHERE last_hire_at > 0",
                          "UPDATE accounts SET last_hire_at = ? WHERE id = ?");
    MoveToTheServersClock(db, "SELECT id, received_at FROM inbox WHERE received_at > 0",
                          "UPDATE inbox SET received_at = ? WHERE id = ?");
    // wrong_codes declares no key, and a guesser may have many rows, so SQLite's own rowid tells
    // them apart.
    MoveToTheServersClock(db, "SELECT rowid, at FROM wrong_codes WHERE at > 0",
                          "UPDATE wrong_codes SET at = ? WHERE rowid = ?");
    // Here 0 also means that the rank is paid or that there are no ranks. Were it converted to a
    // time above 0, the entry would join the index entries_unpaid as one still owed.
    MoveToTheServersClock(db, "SELECT id, rank_due_at FROM entries WHERE rank_due_at > 0",
                          "UPDATE entries SET rank_due_at = ? WHERE id = ?");
    MoveToTheServersClock(db, "SELECT id, last_mission_at FROM entries WHERE last_mission_at > 0",
                          "UPDATE entries SET last_mission_at = ? WHERE id = ?");
    MoveToTheServersClock(db, "SELECT id, last_refresh_at FROM entries WHERE last_refresh_at > 0",
                          "UPDATE entries SET last_refresh_at = ? WHERE id = ?");
}

}  // namespace

// An empty database, one marked 1 and one marked 2 all end at 2; any other mark throws. The
// reference returned is the one passed in, even when the connection behind it has been replaced by
// a copy in memory.
Database& PrepareSchema(Database& db) {
    // A database of the first version that can only be read is read as moved all the same: it is upgraded in
    // a copy in memory, which then takes no change, as the file takes none.
    const bool bReadFromACopy = db.IsReadOnly() && db.Number("PRAGMA user_version") == 1;
    // Must come before the transaction, since copying closes the connection and opens another. The
    // new one is not read-only, so the transaction below takes the writer's lock and the upgrade
    // can write.
    if (bReadFromACopy) db.CopyIntoMemory();
    // For a database that can be written, the writer's lock is taken before the layout is looked
    // at. Two servers that start together thus take turns, and the second finds the work done. The
    // user_version is part of the transaction too, so the mark never runs ahead of the tables.
    Transaction transaction(db);
    // Only a database without a single table counts as new. One with other tables and no mark is
    // left alone here and fails the check of the version below.
    if (!db.Exists("SELECT 1 FROM sqlite_schema")) db.RunScript(SCHEMA);
    // Asked again rather than put in an `else`, because the script above has just marked a new
    // database 1. For that one the conversion of times finds no rows.
    if (db.Number("PRAGMA user_version") == 1) {
        MoveTimesToTheServersClock(db);
        // Counts the entries already there before it creates the triggers, which carry on from
        // those counts. An entry adds to one row at each of 16 levels: a standing of 0x2a counts
        // under 0x2a at level 0, 0x2 at level 1 and 0 from level 2 up. A negative standing keeps
        // its sign when shifted, so -5 has the prefix -1 from level 1 up. The `WHERE true` in the
        // triggers lets SQLite tell ON CONFLICT from the ON of a join.
        db.RunScript(COUNTED_STANDINGS);
    }
    // Reached with 0 for a file of some other program, or with a higher number from a later
    // layout. Throwing before the commit rolls back what was done above.
    if (db.Number("PRAGMA user_version") != SCHEMA_VERSION)
        throw std::runtime_error("it is not a database of this version of the server");
    transaction.Commit();
    // Has to wait for the upgrade, whose own writes it would stop. From here IsReadOnly is true of
    // the copy, so later transactions begin without asking for the writer's lock.
    if (bReadFromACopy) db.StopChanges();
    return db;
}

}  // namespace ember::server
