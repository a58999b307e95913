#include <ctime>

#include "server/ServerTest.h"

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

}  // namespace
}  // namespace ember::server
