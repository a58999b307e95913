#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "backend/system/SystemClock.h"
#include "platform/Json.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "server/GameServer.h"
#include "server/state/Database.h"
#include "server/state/Entry.h"

namespace ember::server {
namespace {

constexpr int ACCOUNTS = 100'000;

/// A database on disk with a crowded season, and a player in its very last place: the dearest to look up.
/// With EMBER_BENCH_DB set it is made there and kept, for ember-server to be tried on (see docs/server.md).
class CrowdedSeason {
public:
    static CrowdedSeason& Get() {
        static CrowdedSeason instance;
        return instance;
    }

    ~CrowdedSeason() {
        server_.reset();
        if (!keptPath_) std::filesystem::remove(path_);
    }

    Reply Ask(std::string_view endpoint, const std::string& parameters = "") {
        return server_->Handle(endpoint, query_ + parameters);
    }

    /// Measures one request, and fails rather than measure a refusal.
    void Measure(benchmark::State& state, std::string_view endpoint, const std::string& parameters = "") {
        Reply reply;
        for (auto _ : state) reply = Ask(endpoint, parameters);
        if (const Json error = Json::Parse(reply.body)["error"]) state.SkipWithError(error.Text().c_str());
    }

private:
    CrowdedSeason() {
        clock_.Set(static_cast<double>(season_.Start() + rules::DAY));
        server_.emplace(path_, clock_);
        const auto account = Split(server_->Handle("check.php", "uid=bench&p=2").body, ';');
        query_ = "id=" + account[0] + "&t=" + account[1] + "&pvpeid=" + std::to_string(season_.id) + "&";
        Ask("pvp_join.php", "u=Bench&d=50000:900:1:1:0:0:0:0:0:0&vt=26");
        AddRivals();
        Ask("pvp_status.php");
    }

    /// Written straight into the tables: by requests, this many would take minutes.
    void AddRivals() {
        Database db(path_);
        Transaction transaction(db);
        db.Run("UPDATE accounts SET gems = 1000000000");
        for (int i = 1; i < ACCOUNTS; ++i) {
            const std::string unique = std::to_string(i);
            const auto id = db.Insert(R"(
                INSERT INTO accounts (device_digest, token_digest, code_digest, friend_code, nickname, team)
                VALUES (?1, ?1, ?1, ?1, 'Rival ' || ?1, ?1 || ':900:13:4:9:2:5:1:1:7'))",
                                      unique);
            Entry entry = Entry::Enter(db, static_cast<int>(id), season_);
            entry.points = 1 + i % 7919;
            entry.Store(db);
            entry.StoreStrength(db, i);
        }
        transaction.Commit();
    }

    const char* keptPath_ = std::getenv("EMBER_BENCH_DB");
    std::string path_ = keptPath_ ? keptPath_
                                  : std::filesystem::temp_directory_path() /
                                        ("ember-bench-" + std::to_string(getpid()) + ".db");
    Event season_ = Event::Latest(EventKind::Season, ToInt64(SystemClock().Now()));
    ManualClock clock_;
    std::optional<GameServer> server_;
    std::string query_;
};

/// The whole reply, with the stored target list.
void ServerStatus(benchmark::State& state) {
    CrowdedSeason::Get().Measure(state, "pvp_status.php");
}

/// Draws a new list and commits it to the disk.
void ServerTargetList(benchmark::State& state) {
    CrowdedSeason::Get().Measure(state, "pvp_refresh.php", "p=1");
}

void ServerLeaderboard(benchmark::State& state) {
    CrowdedSeason::Get().Measure(state, "pvp_ranks.php");
}

BENCHMARK(ServerStatus)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ServerTargetList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ServerLeaderboard)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ember::server
