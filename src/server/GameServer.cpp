#include "server/GameServer.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/Numbers.h"
#include "platform/services/Clock.h"
#include "server/endpoints/Endpoints.h"
#include "server/state/Schema.h"

namespace ember::server {
namespace {

struct Route {
    std::string_view endpoint;
    Reply (*answer)(Call&);
    bool bSignedIn = true;
    /// Only reads, unless it finds rank rewards due: it is answered beside the other requests, and only
    /// when it would write after all, in turn with them.
    bool bReads = false;
};

// clang-format off
constexpr auto ROUTES = std::to_array<Route>({
    {.endpoint = "check.php", .answer = CheckAccount, .bSignedIn = false},
    {"ping.php",          Ping},
    {"save.php",          Save},
    {"load.php",          Load},
    {"retrieve.php",      Retrieve},

    {"shop.php",          Shop},
    {"send_receipt.php",  SendReceipt},
    {"unclaimed.php",     Unclaimed},

    {"tokens.php",        OpenPack},
    {"hero_for_hire.php", HeroForHire},
    {"hero_xp.php",       HeroExperience},

    {"friends.php",       Friends},
    {"friends_list.php",  FriendsList},
    {"fp_collect.php",    CollectFriendPoints},

    {"pvp_status.php",    SeasonStatus},
    {"pvp_join.php",      [](Call& call) { return JoinEvent(call, EventKind::Season); }},
    {"pvp_refresh.php",   RefreshTargets},
    {"pvp_attack.php",    Attack},
    {"pvp_cripple.php",   Cripple},
    {"pvp_rewards.php",   [](Call& call) { return RewardLists(call, EventKind::Season); }},
    {"pvp_ranks.php",     [](Call& call) { return Leaderboards(call, EventKind::Season); }, true, true},

    {"ge_status.php",     GatherStatus},
    {"ge_join.php",       [](Call& call) { return JoinEvent(call, EventKind::Gather); }},
    {"ge_exchange.php",   GatherExchange},
    {"ge_rewards.php",    [](Call& call) { return RewardLists(call, EventKind::Gather); }},
    {"ge_ranks.php",      [](Call& call) { return Leaderboards(call, EventKind::Gather); }, true, true},

    {"qme_status.php",    QuestMapStatus},
    {"qme_mission.php",   QuestMapMission},
    {"qme_move.php",      QuestMapMove},
    {"qme_rewards.php",   [](Call& call) { return RewardLists(call, EventKind::QuestMap); }},
    {"qme_ranks.php",     [](Call& call) { return Leaderboards(call, EventKind::QuestMap); }, true, true},

    {"se_status.php",     ScavengeStatus},
    {"se_claim.php",      ScavengeClaim},

    {"me_status.php",     MiniStatus},
    {"me_exchange.php",   MiniExchange},
});
// clang-format on

/// Signs the player in and hands the request to its endpoint, then stores what that did to the account.
Reply AnswerSignedIn(const Route& route, Call& call) {
    call.account = SignIn(call);
    const Account before = call.account;
    if (call.bWritable) PayRankRewards(call);
    Reply reply = route.answer(call);
    if (call.account != before) call.account.Store(call.db);
    return reply;
}

}  // namespace

struct GameServer::State {
    State(const std::string& databasePath, const Clock& wallClock, std::uint64_t seed)
        : clock(wallClock), path(databasePath), db(databasePath), secrets(PrepareSchema(db)), dice(seed) {}

    Seconds Now() const { return ToInt64(RoundHalfEven(clock.Universal())); }
    /// Answers a request that only reads on a connection of its own, without waiting for the others;
    /// nothing when it would write after all.
    std::optional<Reply> AnswerReading(const Route& route, const Request& request, std::string_view peer,
                                       Seconds now);
    /// Answers a request in turn with the others, as one transaction.
    Reply AnswerInTurn(const Route& route, const Request& request, std::string_view peer, bool bWritable);

    const Clock& clock;
    const std::string path;
    Database db;
    Secrets secrets;
    Dice dice;
    std::mutex oneAtATime;

    std::mutex readersLock;
    std::vector<std::unique_ptr<Database>> idleReaders;
};

std::optional<Reply> GameServer::State::AnswerReading(const Route& route, const Request& request,
                                                      std::string_view peer, Seconds now) {
    // A second connection to a database in memory would see another one, nor can one share a log's index kept
    // in this one's memory, and one to a database that can only be read would lack what this one has upgraded
    // in memory (see PrepareSchema). Nothing waits for writers there.
    if (!db.IsShared() || db.IsReadOnly()) return std::nullopt;

    /// Lends an idle connection, or a new one, for as long as it lives.
    struct Lease {
        explicit Lease(State& state) : state(state) {
            const std::lock_guard lock(state.readersLock);
            if (state.idleReaders.empty()) return;
            reader = std::move(state.idleReaders.back());
            state.idleReaders.pop_back();
        }
        ~Lease() {
            const std::lock_guard lock(state.readersLock);
            state.idleReaders.push_back(std::move(reader));
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        State& state;
        std::unique_ptr<Database> reader;
    } lease(*this);
    if (!lease.reader) lease.reader = std::make_unique<Database>(path, Database::Use::Reading);

    try {
        Transaction transaction(*lease.reader, Database::Use::Reading);
        Dice unrolled(0);  // Reading rolls nothing.
        Call call{request, peer, now, *lease.reader, secrets, unrolled};
        Reply reply = AnswerSignedIn(route, call);
        transaction.Commit();
        return reply;
    } catch (const NotWritten&) {
        return std::nullopt;
    }
}

Reply GameServer::State::AnswerInTurn(const Route& route, const Request& request, std::string_view peer,
                                      bool bWritable) {
    Transaction transaction(db);
    Call call{request, peer, Now(), db, secrets, dice, bWritable};
    Reply reply = route.bSignedIn ? AnswerSignedIn(route, call) : route.answer(call);
    transaction.Commit();
    return reply;
}

GameServer::GameServer(const std::string& databasePath, const Clock& clock, std::optional<std::uint64_t> seed)
    : state_(std::make_unique<State>(databasePath, clock, seed ? *seed : std::random_device()())) {}

GameServer::~GameServer() = default;

bool GameServer::IsReadOnly() const {
    return state_->db.IsReadOnly();
}

void GameServer::KeepAs(const std::string& path) {
    state_->db.CopyInto(path);
}

Reply GameServer::Handle(std::string_view endpoint, std::string_view query, std::string_view peer) {
    const auto route = std::ranges::find(ROUTES, endpoint, &Route::endpoint);
    if (route == ROUTES.end()) return ErrorReply(HTTP_NOT_FOUND, "There is no such endpoint.");

    try {
        const Request request(query);
        if (route->bReads) {
            if (auto reply = state_->AnswerReading(*route, request, peer, state_->Now()))
                return std::move(*reply);
        }
        const std::lock_guard lock(state_->oneAtATime);
        const bool bWritable = !state_->db.IsReadOnly();
        try {
            return state_->AnswerInTurn(*route, request, peer, bWritable);
        } catch (const NotWritten&) {
            // A full disk: the request is answered again as from a file that cannot be written.
            if (!bWritable) throw;
            return state_->AnswerInTurn(*route, request, peer, false);
        }
    } catch (const Refusal& refusal) {
        return ErrorReply(HTTP_OK, refusal.what());
    } catch (const NotWritten&) {
        // Its purpose is a change, and nothing of it was stored.
        return ErrorReply(HTTP_OK, "The server cannot store anything right now. Please try again later.");
    } catch (const std::exception& failure) {
        // Whoever opened a database only to read it has said so once.
        if (!state_->db.IsReadOnly())
            std::fprintf(stderr, "The server could not answer %s: %s\n", route->endpoint.data(),
                         failure.what());
        return ErrorReply(HTTP_SERVER_ERROR, "The server has run into trouble. Please try again later.");
    }
}

}  // namespace ember::server
