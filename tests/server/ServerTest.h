#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/pvp/PvpTarget.h"
#include "platform/Json.h"
#include "platform/Url.h"
#include "platform/services/Clock.h"
#include "server/Calendar.h"
#include "server/GameServer.h"
#include "server/state/Database.h"
#include "support/TempFolder.h"

namespace ember::server {

/// Takes a database of today's schema back to its first version, which counted no standings.
inline constexpr Sql BACK_TO_THE_FIRST_VERSION = R"(
    DROP TRIGGER standing_entered; DROP TRIGGER standing_left; DROP TRIGGER standing_changed;
    DROP TABLE standing_counts; DROP TABLE standing_levels; PRAGMA user_version = 1;)";

/// One device, which speaks to a server the way the game does.
class Client {
public:
    using Transport = std::function<Reply(const std::string& endpoint, const std::string& query)>;

    /// Makes the account check.
    Client(Transport transport, const std::string& deviceID);

    /// Sends `id` and `t`, then the parameters.
    Reply Send(const std::string& endpoint, const Url::Parameters& parameters = {}) const;
    /// The same, for a request that must succeed.
    Json Ask(const std::string& endpoint, const Url::Parameters& parameters = {}) const;
    /// The text of a refusal; empty when the request succeeds.
    std::string Error(const std::string& endpoint, const Url::Parameters& parameters = {}) const;

    std::string RetrievalCode() const { return id + ":" + token.substr(0, 8); }
    /// Through the store, by product name: "gems200".
    Json Buy(const std::string& product) const;
    /// The four balances, as `g`, `et`, `st` and `fp`.
    Json Wallet() const { return Ask("unclaimed.php", {{"c", "view"}}); }
    /// The inbox's records, split into their fields, whose description holds `about`.
    std::vector<std::vector<std::string>> Inbox(const std::string& about = "") const;
    std::vector<std::string> Heroes() const;

    /// The id of the season or event that a status endpoint reports: "pvp", "ge", "qme", "se" or "me".
    std::pair<std::string, std::string> EventID(const std::string& prefix) const;
    void JoinSeason(const std::string& nickname, double attackPower = 1000);
    std::vector<PvpTarget> Targets() const;
    Url::Parameters Report(int targetID, bool bWon) const;
    /// Three won attacks against a fresh target, with whatever tokens and refresh that takes.
    void WinDuel() const;

    std::string id;
    std::string token;
    bool bHasSave = false;
    std::string team = "1000:500:1:1:0:0:0:0:0:0";

private:
    Transport transport_;
};

/// The records of a list that travels as text in a member; the test fails unless they are "r0", "r1"...
std::vector<std::string> Records(const Json& member);
/// The same for target and leaderboard records, read by the game's own parser.
std::vector<PvpTarget> Camps(const Json& member);
std::string Receipt(const std::string& product, const std::string& order);

/// Puts the process in a time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone);
    ~TimeZone();
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> saved_;
};

/// A server with a fixed seed, on a clock that stands at noon on Sunday, 15 March 2026. It runs in universal
/// time, where the clock's local time and the server's times are on one scale.
class ServerTest : public testing::Test {
protected:
    explicit ServerTest(bool bOnDisk = false);

    Client Device(const std::string& deviceID, const std::string& peer = "");
    void Restart() { server.emplace(path, clock, 7); }
    void SetDate(int month, int day, int hour = 12, int minute = 0);

    TimeZone zone{"UTC"};
    TempFolder folder;
    std::string path;
    ManualClock clock;
    std::optional<GameServer> server;
};

/// The same with its database in a file, which a test may open itself.
class ServerOnDiskTest : public ServerTest {
protected:
    ServerOnDiskTest() : ServerTest(true) {}

    /// Every row of every table.
    std::string Dump() const;
};

}  // namespace ember::server
