/*
 * Derives events from the clock and the rules' schedules, with nothing stored. Ids and bounds are
 * worked out in local time, where the periods are even, and MomentOf then turns the bounds into
 * universal moments. Latest gives the id, and Running keeps that event only while `now` lies
 * between its Start and End.
 */
#include "server/Calendar.h"

#include "data/heroes/HeroDB.h"
#include "platform/DateTime.h"
#include "platform/Numbers.h"

namespace ember::server {
namespace {

/// The calendar's times are local ones, such as midnight on a Thursday.
Seconds LocalStartOf(const Event& event) {
    const rules::Schedule& schedule = event.Format().schedule;
    return schedule.firstStart + Seconds{event.id - 1} * schedule.period;
}

}  // namespace

const EventFormat& FormatOf(EventKind kind) {
    using namespace rules;
    // In the order of EventKind.
    static constexpr auto FORMATS = std::to_array<EventFormat>({
        {"PvP season", "pvpeid", SEASONS, SEASON_MILESTONES, SEASON_RANKS, BEST_CAMP_IN_SEASON},
        {"Queen of the Undead", "geid", GATHER_EVENTS, GATHER_MILESTONES, EVENT_RANKS, BEST_CAMP_IN_GATHER},
        {"Dizoz'u Devuvoz", "qmeid", QUEST_MAP_EVENTS, QUEST_MAP_MILESTONES, EVENT_RANKS,
         BEST_CAMP_IN_QUEST_MAP},
        {"Vizezedo's Quest", "seid", SCAVENGE_EVENTS},
        {"Mini event", "meid", MINI_EVENTS, MINI_MILESTONES},
    });
    return FORMATS[static_cast<std::size_t>(kind)];
}

Seconds LocalTimeAt(Seconds moment) {
    return ToInt64(ember::LocalTimeAt(static_cast<double>(moment)));
}

Seconds MomentOf(Seconds localTime) {
    return ToInt64(UniversalTimeAt(static_cast<double>(localTime)));
}

// With a period of 7 days, the first start gives 7 / 7 = 1, and 13 days after it 20 / 7 = 2.
// Before the first start the division gives 0 or less, which RunsAt refuses.
Event Event::Latest(EventKind kind, Seconds now) {
    const rules::Schedule& schedule = FormatOf(kind).schedule;
    return {kind,
            static_cast<int>((LocalTimeAt(now) - schedule.firstStart + schedule.period) / schedule.period)};
}

std::optional<Event> Event::Running(EventKind kind, Seconds now) {
    const Event latest = Latest(kind, now);
    return latest.RunsAt(now) ? std::optional(latest) : std::nullopt;
}

Seconds Event::Start() const {
    return MomentOf(LocalStartOf(*this));
}

Seconds Event::End() const {
    // The duration is added in local time, so an event that spans a clock change still ends at its
    // planned local hour, though its real length differs.
    return MomentOf(LocalStartOf(*this) + Format().schedule.duration);
}

protocol::Reward Event::Resolve(protocol::Reward reward) const {
    if (reward.counter == rules::STAR || reward.counter == rules::CO_STAR) {
        // The pack is that of the event's start, so a run that crosses into a new month keeps its
        // hero.
        const auto& stars =
            HeroDB::GetInstance().GetPackHeroes(LimitedPackAt(Start()), HeroData::RARITY_LEGENDARY);
        reward.counter = stars.at(reward.counter == rules::STAR ? 0 : 1);
    }
    return reward;
}

int LimitedPackAt(Seconds time) {
    return HeroDB::GetLimitedPackID(DateTime::FromSeconds(static_cast<double>(LocalTimeAt(time))).month);
}

}  // namespace ember::server
