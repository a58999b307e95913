#include <ctime>

#include "server/ServerTest.h"
#include "server/state/Database.h"
#include "server/state/Schema.h"

namespace ember::server {
namespace {

using testing::HasSubstr;

constexpr double SECONDS_BEFORE_1970 = 62'135'596'800;

/// The machine's clock, set in universal time, whose local time follows the process's time zone.
struct ZonedClock final : Clock {
    double universal = 0;

    double Now() const override {
        const auto time = static_cast<std::time_t>(universal - SECONDS_BEFORE_1970);
        std::tm local{};
        localtime_r(&time, &local);
        return universal + static_cast<double>(local.tm_gmtoff);
    }
    double Universal() const override { return universal; }
};

/// Every time in universal time.
struct Change {
    const char* zone;
    DateTime at;
    DateTime seasonStart;  ///< Thursday, midnight in the zone.
    DateTime seasonEnd;    ///< Wednesday, 23:00 in the zone.
};

class DaylightSaving : public testing::TestWithParam<Change> {};

TEST_P(DaylightSaving, TimersCountRealSecondsWhileTheSeasonKeepsToLocalTime) {
    const Change& change = GetParam();
    const TimeZone zone(change.zone);
    ZonedClock clock;
    const double start = change.at.ToSeconds() - 30 * 60;
    clock.universal = start;
    GameServer server(":memory:", clock, 7);
    Client ann([&](const auto& endpoint, const auto& query) { return server.Handle(endpoint, query); },
               "ann");

    ann.JoinSeason("Annie");
    const Url::Parameters report = ann.Report(ann.Targets().at(0).targetUserID, false);
    for (int i = 0; i < 20; ++i) ann.Ask("pvp_attack.php", report);
    ann.Ask("fp_collect.php", {{"c", "buy"}});
    const Json before = ann.Ask("pvp_status.php");
    ASSERT_EQ(before["bt"].AsInt(), 0);
    EXPECT_EQ(before["ds"].AsNumber(), change.seasonStart.ToSeconds());
    EXPECT_EQ(before["ds"].AsNumber() + before["d"].AsNumber(), change.seasonEnd.ToSeconds());

    clock.universal += rules::HOUR;
    const Json after = ann.Ask("pvp_status.php");
    EXPECT_EQ(after["st"].AsNumber() - before["st"].AsNumber(), rules::HOUR);
    EXPECT_EQ(after["bt"].AsInt(), 30);

    clock.universal = start + rules::FP_COLLECT_INTERVAL - 1;
    EXPECT_THAT(ann.Error("fp_collect.php", {{"c", "buy"}}), HasSubstr("not ready"));
    clock.universal += 1;
    EXPECT_EQ(ann.Error("fp_collect.php", {{"c", "buy"}}), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(In2026, DaylightSaving, testing::Values(
    Change{"Europe/London",    {2026,  3, 29, 1}, {2026,  3, 26, 0}, {2026,  4,  1, 22}},
    Change{"Europe/London",    {2026, 10, 25, 1}, {2026, 10, 21, 23}, {2026, 10, 28, 23}},
    Change{"America/New_York", {2026,  3,  8, 7}, {2026,  3,  5, 5}, {2026,  3, 12, 3}},
    Change{"America/New_York", {2026, 11,  1, 6}, {2026, 10, 29, 4}, {2026, 11,  5, 4}}));
// clang-format on

// A database of the first version kept its times on the host's local clock. Opened again, they stand where
// they stood on the server's clock, whichever side of a change they fall.
TEST(DaylightSavingUpgrade, MovesTheTimesOfTheFirstVersionFromTheHostsClockToTheServers) {
    const TimeZone zone("America/New_York");
    const TempFolder folder;
    const std::string path = folder.File("server.db");
    const double summer = DateTime{2026, 3, 15, 12}.ToSeconds();  // four hours behind universal time
    const double winter = DateTime{2026, 1, 10, 8}.ToSeconds();   // five
    {
        Database db(path);
        PrepareSchema(db);
        db.RunScript(BACK_TO_THE_FIRST_VERSION);
        const auto account = db.Insert(R"(
            INSERT INTO accounts (device_digest, token_digest, code_digest, friend_code, last_token_at)
            VALUES ('d', 't', 'c', 'f', ?))",
                                       summer);
        db.Run(R"(INSERT INTO inbox (account, code, quantity, counter, description, received_at)
                  VALUES (?, 4, 10, 0, 'gems', ?))",
               account, winter);
    }
    Database db(path);
    PrepareSchema(db);
    EXPECT_EQ(db.Number("SELECT last_token_at FROM accounts"), summer + 4 * rules::HOUR);
    EXPECT_EQ(db.Number("SELECT last_collect_at FROM accounts"), 0) << "never stays never";
    EXPECT_EQ(db.Number("SELECT received_at FROM inbox"), winter + 5 * rules::HOUR);
}

// West of universal time a season's rank rewards were read hours early, east of it the free friend points as
// taken hours ahead; a file that cannot be written is read as moved all the same, and left as it was.
TEST(DaylightSavingUpgrade, ReadsTheTimesOfTheFirstVersionAsMovedFromAFileThatCannotBeWritten) {
    const struct {
        const char* zone;
        int hoursBehind;
    } zones[] = {{"America/Los_Angeles", 7}, {"Asia/Tokyo", -9}};
    for (const auto& [name, hoursBehind] : zones) {
        SCOPED_TRACE(name);
        const TimeZone zone(name);
        const TempFolder folder;
        const std::string path = folder.File("server.db");
        const double local = DateTime{2026, 3, 18, 23}.ToSeconds();
        {
            Database db(path);
            PrepareSchema(db);
            db.RunScript(BACK_TO_THE_FIRST_VERSION);
            const auto account = db.Insert(R"(
                INSERT INTO accounts (device_digest, token_digest, code_digest, friend_code, last_collect_at)
                VALUES ('d', 't', 'c', 'f', ?))",
                                           local);
            db.Run("INSERT INTO entries (account, kind, event, rank_due_at, points) VALUES (?, 0, 1, ?, 5)",
                   account, local);
        }
        Database db("file:" + path + "?mode=ro");
        PrepareSchema(db);
        EXPECT_EQ(db.Number("SELECT last_collect_at FROM accounts"), local + hoursBehind * rules::HOUR);
        EXPECT_EQ(db.Number("SELECT rank_due_at FROM entries"), local + hoursBehind * rules::HOUR);
        EXPECT_EQ(db.Count("SELECT count FROM standing_counts WHERE level = 15"), 1);
        EXPECT_THROW(db.Run("UPDATE accounts SET gems = 1"), NotWritten);
        Database file("file:" + path + "?mode=ro");
        EXPECT_EQ(file.Number("PRAGMA user_version"), 1);
        EXPECT_EQ(file.Number("SELECT last_collect_at FROM accounts"), local);
    }
}

}  // namespace
}  // namespace ember::server
