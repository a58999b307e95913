/*
 * Supplies requests that are expected to succeed, for tests that send them as they are or spoil
 * them first. The caller goes through the weeks in turn; for each, the clock moves on, the player
 * is made ready, and the requests that fit that week are returned.
 */
#pragma once

#include "server/ServerTest.h"

namespace ember::server {

// Holds no ID or token, since the Client that sends it adds its own. Endpoints that need nothing
// more leave the parameters empty.
struct SampleRequest {
    std::string endpoint;
    Url::Parameters parameters;
};

/// Between them, these weeks cover every endpoint but the account check.
inline constexpr std::array SAMPLE_WEEKS = {EventKind::QuestMap, EventKind::Scavenge, EventKind::Gather};

/// Moves the clock to the next such week, and brings a rich player to where each returned request would
/// succeed.
inline std::vector<SampleRequest> PrepareSamples(Client& client, ManualClock& clock, EventKind week) {
    // Going through Next moves the clock onward even if such a week is already running, and the
    // week is then at its very start.
    clock.Set(static_cast<double>(Event::Latest(week, static_cast<Seconds>(clock.Now())).Next().Start()));
    // Event IDs are asked for after the clock has moved, and joining comes before the duel, which
    // needs a season entry.
    client.JoinSeason("Annie");
    client.Buy("gems6000");
    client.WinDuel();
    client.Ask("save.php", {{"d", R"({"f":"1"})"}});
    client.Ask("tokens.php", {{"pid", "1"}, {"pt", "ge50"}});

    if (week == EventKind::QuestMap) {
        const auto map = client.EventID("qme");
        return {{"qme_status.php"},
                {"qme_mission.php", {map}},
                {"qme_move.php", {map}},
                {"qme_rewards.php", {map}},
                {"qme_ranks.php", {map}}};
    }
    if (week == EventKind::Scavenge) return {{"se_status.php"}, {"se_claim.php", {client.EventID("se")}}};

    // The IDs, the target, the retrieval code and the inbox entry are all read before the first
    // sample is sent. A sample must therefore not use up what a later one names, and a new one has
    // to be placed with that in mind.
    const auto season = client.EventID("pvp");
    const auto gather = client.EventID("ge");
    // `at` throws if the list holds fewer than two targets.
    const std::string target = std::to_string(client.Targets().at(1).targetUserID);
    // clang-format off
    return {
        {"ping.php"}, {"load.php"}, {"hero_xp.php"}, {"friends.php"}, {"friends_list.php"},
        {"pvp_status.php"}, {"ge_status.php"}, {"me_status.php"},
        {"save.php",          {{"d", R"({"f":"2"})"}}},
        {"retrieve.php",      {{"rc", client.RetrievalCode()}}},
        {"send_receipt.php",  {{"d", Receipt("gems70", "f00d")}}},
        {"shop.php",          {{"si", "speed_up"}, {"c", "5"}}},
        {"unclaimed.php",     {{"c", "claim"}, {"urid", client.Inbox().at(0)[0]}}},
        {"tokens.php",        {{"pid", "1"}, {"pt", "ge50"}}},
        {"hero_for_hire.php", {{"c", "buy"}}},
        {"fp_collect.php",    {{"c", "buy"}}},
        {"pvp_join.php",      {season, {"d", client.team}, {"vt", "26"}}},
        {"pvp_attack.php",    {season, {"tid", target}, {"w", "1"}, {"d", client.team}}},
        {"pvp_cripple.php",   {season, {"tid", target}, {"w", "1"}}},
        {"pvp_refresh.php",   {season}},
        {"pvp_rewards.php",   {season}},
        {"pvp_ranks.php",     {season}},
        {"ge_join.php",       {gather, {"d", client.team}, {"vt", "26"}}},
        {"ge_exchange.php",   {gather, {"noi", "600"}}},
        {"ge_rewards.php",    {gather}},
        {"ge_ranks.php",      {gather}},
        {"me_exchange.php",   {client.EventID("me"), {"noi", "600"}}},
    };
    // clang-format on
}

}  // namespace ember::server
