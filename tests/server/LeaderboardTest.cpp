/*
 * Checks the leaderboard in two ways. One fixture fills an in-memory database directly and
 * compares the place that the board reports with a plain count over its own list of entries, so
 * the list and the table must change together. The other goes through requests to a server on
 * disk, while a second connection holds a lock, deletes rows or turns the tables back to an
 * earlier form.
 */
#include <sqlite3.h>

#include <limits>
#include <random>

#include "server/ServerTest.h"
#include "server/state/Entry.h"
#include "server/state/Leaderboard.h"
#include "server/state/Schema.h"

namespace ember::server {
namespace {

/// A season's standings, written straight into the tables.
class Standings : public testing::Test {
protected:
    Standings() { PrepareSchema(db); }

    /// Enters players with points from 0 to `most`, so that many are equal when `most` is small.
    void Enter(int players, int most) {
        Transaction transaction(db);
        for (int i = 0; i < players; ++i) {
            // The growing size of the list gives each account a digest of its own, also across
            // several calls.
            const auto account = db.Insert(R"(
                INSERT INTO accounts (device_digest, token_digest, code_digest, friend_code)
                VALUES (?1, ?1, ?1, ?1))",
                                           std::to_string(entries.size()));
            entries.push_back(Entry::Enter(db, static_cast<int>(account), season));
            SetPoints(entries.back(), std::uniform_int_distribution(0, most)(random));
        }
        transaction.Commit();
    }
    void SetPoints(Entry& entry, int points) {
        entry.points = points;
        entry.Store(db);
    }
    // Places count from 0, and entries of equal standing are not above one another.
    int CountedPlace(const Entry& entry) const {
        return static_cast<int>(std::ranges::count_if(
            entries, [&](const Entry& other) { return other.Standing() > entry.Standing(); }));
    }
    std::int64_t StepsOfPlace(const Entry& entry) {
        const Leaderboard board(db, season, season.Start());
        // Taken after the board is built, so that only the work of PlaceOf is measured.
        const std::int64_t before = db.Steps();
        board.PlaceOf(entry);
        return db.Steps() - before;
    }

    Database db{":memory:"};
    Event season{EventKind::Season, 3};
    std::vector<Entry> entries;
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random{5};
};

TEST_F(Standings, APlaceCountsThoseAboveAsTheirPointsChange) {
    // 200 players share 41 possible values, so ties are certain; the next 100 spread up to the
    // largest int.
    Enter(200, 40);
    Enter(100, std::numeric_limits<int>::max());
    for (int i = 0; i < 150; ++i) {
        Entry& entry = entries[std::uniform_int_distribution<std::size_t>(0, entries.size() - 1)(random)];
        // Every third draw falls to zero, which makes more ties at the bottom. Halving first keeps
        // the sum within an int: at most 1,073,741,823 + 15 * 149.
        SetPoints(entry, i % 3 == 0 ? 0 : entry.points / 2 + 15 * i);
    }
    const Leaderboard board(db, season, season.Start());
    for (const Entry& entry : entries) ASSERT_EQ(board.PlaceOf(entry), CountedPlace(entry)) << entry.points;
}

TEST_F(Standings, TheLastPlaceCostsNoMoreInALargerSeasonThanInASmallOne) {
    Enter(100, 5000);
    const std::int64_t few = StepsOfPlace(Entry{season, 1'000'000'000, 0});
    Enter(2900, 5000);
    const std::int64_t many = StepsOfPlace(Entry{season, 1'000'000'000, 0});
    // The season has grown from 100 players to 3000, so a count row by row would take about thirty
    // times the steps.
    EXPECT_LT(many, 2 * few) << "steps with 100 players: " << few;
}

/// The same through requests, with the database in a file that a test may open beside the server.
class Leaderboards : public ServerOnDiskTest {
protected:
    /// Runs statements on a connection of the test's own, which it keeps open. Returns the rows changed.
    int Run(const char* sql) {
        // The connection outlives the call, so a transaction begun in one Run can be ended in
        // another.
        if (!other_) sqlite3_open(path.c_str(), &other_);
        EXPECT_EQ(sqlite3_exec(other_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other_);
        return sqlite3_changes(other_);
    }
    ~Leaderboards() override { sqlite3_close(other_); }

    Client ann = Device("ann");

private:
    sqlite3* other_ = nullptr;
};

TEST_F(Leaderboards, AreReadWhileARequestWrites) {
    ann.JoinSeason("Annie");
    const auto season = ann.EventID("pvp");
    Run("BEGIN IMMEDIATE");  // as a request that writes holds the database
    EXPECT_EQ(Camps(ann.Ask("pvp_ranks.php", {season})["tl"]).size(), 10);
    Run("ROLLBACK");
}

TEST_F(Leaderboards, PayTheRankRewardsThatAreDueAsAnyRequestDoes) {
    SetDate(3, 12, 0, 0);
    ann.JoinSeason("Annie");
    const auto season = ann.EventID("pvp");
    SetDate(3, 18, 23, 0);
    ann.Ask("pvp_ranks.php", {season});
    // The delete counts the rewards and clears them at once, so the empty inbox below shows that a
    // further request does not pay them again.
    EXPECT_EQ(Run("DELETE FROM inbox WHERE description LIKE '%finished at rank%'"), 2);
    EXPECT_THAT(ann.Inbox("rank"), testing::IsEmpty()) << "paid by the leaderboard, and once";
}

TEST_F(Leaderboards, AreCountedInADatabaseOfTheFirstVersion) {
    std::vector<Client> players;
    for (int i = 0; i < 40; ++i) {
        players.push_back(Device("player" + std::to_string(i)));
        players.back().JoinSeason("Player " + std::to_string(i));
    }
    // Half of the players stay without a win, so the order among equals has to survive the change
    // of version too.
    for (int i = 0; i < 20; ++i) players[i].WinDuel();
    const auto season = ann.EventID("pvp");
    const std::string before = ann.Send("pvp_ranks.php", {season}).body;
    const std::string around = players[35].Send("pvp_ranks.php", {season}).body;

    // The server lets go of the file before the script changes its tables.
    server.reset();
    Run(BACK_TO_THE_FIRST_VERSION.text);
    server.emplace("file:" + path + "?mode=ro", clock, 7);
    EXPECT_EQ(ann.Send("pvp_ranks.php", {season}).body, before) << "read only";
    EXPECT_EQ(players[35].Send("pvp_ranks.php", {season}).body, around) << "read only";
    Restart();
    EXPECT_EQ(ann.Send("pvp_ranks.php", {season}).body, before);
    EXPECT_EQ(players[35].Send("pvp_ranks.php", {season}).body, around);
    // Equal replies would prove little if the list around the player were empty in both.
    EXPECT_THAT(Camps(Json::ParseObject(around)["nl"]), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace ember::server
