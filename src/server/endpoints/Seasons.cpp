#include "data/protocol/Duels.h"
#include "server/endpoints/Endpoints.h"
#include "server/state/TargetList.h"

namespace ember::server {
namespace {

/// The running season; in the break, first the one that has ended and then the one to come.
Event ShownSeason(Seconds now) {
    return Event::Latest(EventKind::Season, now + rules::SEASON_ANNOUNCEMENT);
}

/// Takes a copy of the account, so that a mere look at the tokens leaves nothing to be written.
void DescribeBattleTokens(Account account, Seconds now, Answer& answer) {
    account.RegainBattleTokens(now);
    answer.Set("bt", account.battleTokens)
        .Set("lt", account.lastTokenAt)
        .Set("tt", protocol::SECONDS_PER_BATTLE_TOKEN);
}

/// An attack or a cripple. The device has rolled it, and reports how it went.
struct Action {
    Entry entry;
    TargetList::Target target;
    bool bSuccess;
};

/// Checks a report and takes its battle tokens.
Action BeginAction(Call& call, int cost) {
    const Entry entry = JoinedEntry(call, EventKind::Season);
    TargetList targets(call.db, entry);
    targets.DrawIfEmpty(call.account, call.dice);
    const auto target = targets.Find(call.request.Number("tid", 1));
    if (!target || target->userID == call.account.id) throw Refusal("This camp is not on your target list.");
    if (target->wins >= protocol::WINS_FOR_VICTORY) throw Refusal("You have already defeated this camp.");

    call.account.RegainBattleTokens(call.now);
    if (call.account.battleTokens < cost) throw Refusal("You don't have enough battle tokens.");
    call.account.battleTokens -= cost;
    return {entry, *target, call.request.Flag("w")};
}

Answer FinishAction(Call& call, Action& action, int points) {
    Score(call, action.entry, points);
    Answer answer;
    answer.Set("p", action.entry.points).Set("pe", points).Set("w", action.bSuccess);
    answer.Set("st", call.now).Set("ur", HasUnclaimedRewards(call));
    DescribeBattleTokens(call.account, call.now, answer);
    return answer;
}

}  // namespace

Reply SeasonStatus(Call& call) {
    if (call.bWritable) SendDailyReward(call);
    const Event season = ShownSeason(call.now);
    const Entry entry = Entry::Of(call.db, call.account.id, season);
    // Only the title panel says that a season is over, and the lobby shows it to those who are not playing.
    const bool bPlaying = entry.HasEntered() && season.RunsAt(call.now);

    Answer answer = StatusAnswer(call, EventKind::Season, season);
    answer.Set("drd", call.account.dailyDay).Set("g", call.account.gems);
    answer.Set("pvpepr", ThresholdsText(season)).Set("j", bPlaying).Set("bp", entry.points);
    answer.Set("lr", entry.lastRefreshAt)
        .Set("rt", rules::FREE_REFRESH_INTERVAL)
        .Set("rc", rules::REFRESH_COST);
    DescribeBattleTokens(call.account, call.now, answer);
    if (bPlaying) {
        TargetList targets(call.db, entry);
        if (call.bWritable) targets.DrawIfEmpty(call.account, call.dice);
        answer.Set("t", ListText(targets.Records(call.now)));
    }
    return answer;
}

Reply RefreshTargets(Call& call) {
    Entry entry = JoinedEntry(call, EventKind::Season);
    if (call.request.Find("p") && call.request.Flag("p")) {
        call.account.Pay(protocol::Gems(rules::REFRESH_COST));
    } else {
        if (call.now < entry.lastRefreshAt + rules::FREE_REFRESH_INTERVAL)
            throw Refusal("Your free refresh is not ready yet.");
        entry.lastRefreshAt = call.now;
        entry.Store(call.db);
    }
    TargetList(call.db, entry).Draw(call.account, call.dice);
    return Answer().Set("g", call.account.gems);
}

Reply Attack(Call& call) {
    Action action = BeginAction(call, protocol::ATTACK_COST);
    const Team team = AcceptTeam(call, action.entry);
    if (!action.bSuccess) return FinishAction(call, action, rules::POINTS_FOR_LOSS).Set("mtf", 0);

    TargetList(call.db, action.entry).CountWin(action.target.userID);
    const bool bStronger = action.target.team.attackPower > team.attackPower;
    int points = bStronger ? rules::POINTS_FOR_WIN_OVER_STRONGER : rules::POINTS_FOR_WIN;
    if (action.target.wins + 1 == protocol::WINS_FOR_VICTORY) {
        points += rules::POINTS_FOR_VICTORY;
        CountScavengeTask(call, ScavengeEventData::TASK_PVP_VICTORY);
    }
    const int moveTokens = FindMoveTokens(call, rules::MOVE_TOKENS_PER_WIN);
    return FinishAction(call, action, points).Set("mtf", moveTokens);
}

Reply Cripple(Call& call) {
    Action action = BeginAction(call, protocol::CRIPPLE_COST);
    if (action.bSuccess) CountScavengeTask(call, ScavengeEventData::TASK_PVP_CRIPPLE);
    return FinishAction(call, action,
                        action.bSuccess ? rules::POINTS_FOR_CRIPPLE : rules::POINTS_FOR_FAILED_CRIPPLE);
}

}  // namespace ember::server
