#include "server/endpoints/Endpoints.h"

namespace ember::server {
namespace {

/// The items themselves are counted on the device.
Reply Exchange(Call& call, Entry entry) {
    const int earned =
        call.request.Number("noi", 1, rules::MAX_ITEMS_PER_EXCHANGE) * rules::POINTS_PER_EVENT_ITEM;
    // Here `ur` makes the game announce a milestone, so rewards that were already waiting do not count.
    const bool bMilestone = Score(call, entry, earned);
    return Answer().Set("p", entry.points).Set("pe", earned).Set("ur", bMilestone);
}

}  // namespace

Reply GatherStatus(Call& call) {
    const auto event = ShownEvent(EventKind::Gather, call.now);
    Answer answer = StatusAnswer(call, EventKind::Gather, event);
    if (!event) return answer;
    const Entry entry = Entry::Of(call.db, call.account.id, *event);
    // Only the title panel says that the event is over, so after the end nobody is shown as taking part.
    const bool bPlaying = entry.HasEntered() && event->RunsAt(call.now);
    return answer.Set("gepr", ThresholdsText(*event)).Set("j", bPlaying).Set("p", entry.points);
}

Reply GatherExchange(Call& call) {
    return Exchange(call, JoinedEntry(call, EventKind::Gather));
}

Reply MiniStatus(Call& call) {
    const auto event = Event::Running(EventKind::Mini, call.now);
    Answer answer = StatusAnswer(call, EventKind::Mini, event);
    if (!event) return answer;
    const Entry entry = Entry::Of(call.db, call.account.id, *event);
    return answer.Set("mepr", PrizesText(*event, event->Format().milestones)).Set("p", entry.points);
}

Reply MiniExchange(Call& call) {
    return Exchange(call, Entry::Enter(call.db, call.account.id, RequestedEvent(call, EventKind::Mini)));
}

}  // namespace ember::server
