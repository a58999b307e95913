/*
 * Runs the quest map, where move tokens are spent on steps and steps earn points. Tokens come from
 * missions and, through the shared finder, from other endpoints' wins and pack draws. Points,
 * steps and tokens all live in the player's entry for the event, which each function loads afresh,
 * so changes must be stored before another function loads it.
 */
#include "server/endpoints/Endpoints.h"

namespace ember::server {
namespace {

void DescribeProgress(const Entry& entry, Answer& answer) {
    answer.Set("p", entry.points).Set("n", entry.steps).Set("t", entry.moveTokens);
}

}  // namespace

Reply QuestMapStatus(Call& call) {
    const auto event = ShownEvent(EventKind::QuestMap, call.now);
    Answer answer = StatusAnswer(call, EventKind::QuestMap, event);
    if (!event) return answer;
    DescribeProgress(Entry::Of(call.db, call.account.id, *event), answer);
    return answer.Set("qmepr", ThresholdsText(*event)).Set("j", 1);  // Nobody has to join this one.
}

Reply QuestMapMission(Call& call) {
    Entry entry = Entry::Enter(call.db, call.account.id, RequestedEvent(call, EventKind::QuestMap));
    // A mission that comes too early is answered with no tokens rather than refused.
    if (call.now < entry.lastMissionAt + rules::MISSION_TOKENS_INTERVAL) return Answer().Set("mtf", 0);
    entry.lastMissionAt = call.now;
    // Store before looking for tokens: the finder loads and stores its own copy of the entry,
    // which a later store of this one would overwrite.
    entry.Store(call.db);
    return Answer().Set("mtf", FindMoveTokens(call, rules::MOVE_TOKENS_PER_MISSION));
}

Reply QuestMapMove(Call& call) {
    Entry entry = Entry::Enter(call.db, call.account.id, RequestedEvent(call, EventKind::QuestMap));
    // The cost is that of the step about to be taken, so it is read before the step count rises.
    const int cost = protocol::MoveCost(entry.steps);
    if (entry.moveTokens < cost) throw Refusal("You don't have enough move tokens.");
    entry.moveTokens -= cost;
    ++entry.steps;

    int earned = cost + call.dice.Roll(rules::BONUS_POINTS_PER_MOVE);
    if (entry.steps % protocol::MAX_NODES == 0) earned += rules::POINTS_PER_LAP;
    Score(call, entry, earned);

    Answer answer;
    DescribeProgress(entry, answer);
    return answer.Set("pe", earned).Set("ur", HasUnclaimedRewards(call));
}

int FindMoveTokens(Call& call, rules::Range amount) {
    const auto event = Event::Running(EventKind::QuestMap, call.now);
    if (!event) return 0;
    const int found = call.dice.Roll(amount);
    Entry entry = Entry::Enter(call.db, call.account.id, *event);
    entry.moveTokens = CappedSum(entry.moveTokens, found);
    entry.Store(call.db);
    // This is the amount rolled, even where the capped sum added less.
    return found;
}

}  // namespace ember::server
