#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
/// With EMBER_BENCH_DB set the largest is made there and kept, for ember-server to be tried on (see
/// docs/server.md).
class CrowdedSeason {
public:
    static CrowdedSeason& Get() {
        static CrowdedSeason instance(ACCOUNTS, std::getenv("EMBER_BENCH_DB"));
        return instance;
    }

    /// The season holds `accounts` players, the measured one included.
    CrowdedSeason(int accounts, const char* keptPath)
        : accounts_(accounts),
          keptPath_(keptPath),
          path_(keptPath
                    ? keptPath
                    : std::filesystem::temp_directory_path() / ("ember-bench-" + std::to_string(getpid()) +
                                                                "-" + std::to_string(accounts) + ".db")) {
        clock_.Set(static_cast<double>(season_.Start() + rules::DAY));
        server_.emplace(path_, clock_);
        query_ = Join("bench") + "&pvpeid=" + std::to_string(season_.id) + "&";
        Ask("pvp_join.php", "u=Bench&d=50000:900:1:1:0:0:0:0:0:0&vt=26");
        AddRivals();
        Ask("pvp_status.php");
    }
    CrowdedSeason(const CrowdedSeason&) = delete;
    CrowdedSeason& operator=(const CrowdedSeason&) = delete;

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

    /// Another player, who has joined the season and stands above the measured one: a query for its requests.
    std::string Rival(const std::string& deviceID) {
        const std::string query = Join(deviceID);
        server_->Handle("pvp_join.php", query + "&pvpeid=" + std::to_string(season_.id) +
                                            "&u=Poller&d=1000:900:1:1:0:0:0:0:0:0&vt=26");
        Database db(path_);
        db.Run("UPDATE entries SET points = 9000, standing = (9000 << 32) - id WHERE account = ?",
               std::stoi(Split(query, '&')[0].substr(3)));
        return query;
    }

    GameServer& Server() { return *server_; }
    const std::string& Query() const { return query_; }

private:
    std::string Join(const std::string& deviceID) {
        const auto account = Split(server_->Handle("check.php", "uid=" + deviceID + "&p=2").body, ';');
        return "id=" + account[0] + "&t=" + account[1];
    }

    /// Written straight into the tables: by requests, this many would take minutes.
    void AddRivals() {
        Database db(path_);
        Transaction transaction(db);
        db.Run("UPDATE accounts SET gems = 1000000000");
        for (int i = 1; i < accounts_; ++i) {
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

    int accounts_;
    const char* keptPath_;
    std::string path_;
    Event season_ = Event::Latest(EventKind::Season, ToInt64(SystemClock().Universal()));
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

/// As many as `wrk -c16` keeps open in docs/server.md.
constexpr int POLLERS = 16;
constexpr int READERS = 32;
/// As many as ember-server's host answers requests on.
constexpr int HOST_THREADS = 4;
constexpr auto WINDOW = std::chrono::seconds(3);

/// Clients that each ask an endpoint over and over, one request at a time.
struct Askers {
    std::string_view endpoint;
    std::vector<std::string> queries;
};

/// Serves the clients' requests as ember-server's host does: on a few threads, each request in its turn.
/// Returns how many replies each group of clients got in a second.
std::vector<double> AskTogether(GameServer& server, const std::vector<Askers>& groups) {
    struct Client {
        std::size_t group;
        const std::string* query;
    };
    std::deque<Client> waiting;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (const std::string& query : groups[group].queries) waiting.push_back({group, &query});
    }
    std::mutex lock;
    std::condition_variable woken;
    bool bStop = false;
    std::vector<std::int64_t> replies(groups.size());

    std::vector<std::jthread> threads;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < HOST_THREADS; ++i) {
        threads.emplace_back([&] {
            std::unique_lock held(lock);
            while (true) {
                woken.wait(held, [&] { return bStop || !waiting.empty(); });
                if (bStop) return;
                const Client client = waiting.front();
                waiting.pop_front();
                held.unlock();
                server.Handle(groups[client.group].endpoint, *client.query);
                held.lock();
                ++replies[client.group];
                waiting.push_back(client);
                woken.notify_one();
            }
        });
    }
    std::this_thread::sleep_for(WINDOW);
    {
        const std::lock_guard held(lock);
        bStop = true;
    }
    woken.notify_all();
    threads.clear();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<double> rates;
    for (const std::int64_t count : replies) rates.push_back(static_cast<double>(count) / seconds);
    return rates;
}

/// Sixteen other players' status polls, first alone and then while 32 clients read the last place's
/// leaderboard, with the season's number of players as the argument.
void ServerPollsBesideLeaderboards(benchmark::State& state) {
    CrowdedSeason season(static_cast<int>(state.range(0)), nullptr);
    std::vector<std::string> pollers;
    for (int i = 0; i < POLLERS; ++i) pollers.push_back(season.Rival("poller" + std::to_string(i)));
    const Askers polls{"pvp_status.php", pollers};
    const Askers readers{"pvp_ranks.php", std::vector(READERS, season.Query())};
    if (const Json error = Json::Parse(season.Ask("pvp_ranks.php").body)["error"]) {
        state.SkipWithError(error.Text().c_str());
        return;
    }
    for (auto _ : state) {
        state.counters["polls_alone"] = AskTogether(season.Server(), {polls}).at(0);
        const auto beside = AskTogether(season.Server(), {polls, readers});
        state.counters["polls_beside_readers"] = beside.at(0);
        state.counters["leaderboards"] = beside.at(1);
        state.counters["share"] = beside.at(0) / state.counters["polls_alone"];
    }
}

BENCHMARK(ServerStatus)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ServerTargetList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ServerLeaderboard)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ServerPollsBesideLeaderboards)
    ->ArgName("players")
    ->Arg(100)
    ->Arg(20'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace ember::server
