#include "server/GameServer.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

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
    {"pvp_ranks.php",     [](Call& call) { return Leaderboards(call, EventKind::Season); }},

    {"ge_status.php",     GatherStatus},
    {"ge_join.php",       [](Call& call) { return JoinEvent(call, EventKind::Gather); }},
    {"ge_exchange.php",   GatherExchange},
    {"ge_rewards.php",    [](Call& call) { return RewardLists(call, EventKind::Gather); }},
    {"ge_ranks.php",      [](Call& call) { return Leaderboards(call, EventKind::Gather); }},

    {"qme_status.php",    QuestMapStatus},
    {"qme_mission.php",   QuestMapMission},
    {"qme_move.php",      QuestMapMove},
    {"qme_rewards.php",   [](Call& call) { return RewardLists(call, EventKind::QuestMap); }},
    {"qme_ranks.php",     [](Call& call) { return Leaderboards(call, EventKind::QuestMap); }},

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
    PayRankRewards(call);
    Reply reply = route.answer(call);
    if (call.account != before) call.account.Store(call.db);
    return reply;
}

}  // namespace

struct GameServer::State {
    State(const std::string& databasePath, const Clock& wallClock, std::uint64_t seed)
        : clock(wallClock), db(databasePath), secrets(PrepareSchema(db)), dice(seed) {}

    const Clock& clock;
    Database db;
    Secrets secrets;
    Dice dice;
    std::mutex oneAtATime;
};

GameServer::GameServer(const std::string& databasePath, const Clock& clock, std::optional<std::uint64_t> seed)
    : state_(std::make_unique<State>(databasePath, clock, seed ? *seed : std::random_device()())) {}

GameServer::~GameServer() = default;

Reply GameServer::Handle(std::string_view endpoint, std::string_view query, std::string_view peer) {
    const auto route = std::ranges::find(ROUTES, endpoint, &Route::endpoint);
    if (route == ROUTES.end()) return ErrorReply(HTTP_NOT_FOUND, "There is no such endpoint.");

    try {
        const Request request(query);
        const std::lock_guard lock(state_->oneAtATime);
        Transaction transaction(state_->db);
        Call call{request,         peer,        ToInt64(RoundHalfEven(state_->clock.Universal())), state_->db,
                  state_->secrets, state_->dice};
        Reply reply = route->bSignedIn ? AnswerSignedIn(*route, call) : route->answer(call);
        transaction.Commit();
        return reply;
    } catch (const Refusal& refusal) {
        return ErrorReply(HTTP_OK, refusal.what());
    } catch (const std::exception& failure) {
        // Whoever opened a database only to read it has said so once.
        if (!state_->db.IsReadOnly())
            std::fprintf(stderr, "The server could not answer %s: %s\n", route->endpoint.data(),
                         failure.what());
        return ErrorReply(HTTP_SERVER_ERROR, "The server has run into trouble. Please try again later.");
    }
}

}  // namespace ember::server
