#include "server/Calendar.h"

#include <ctime>
#include <utility>

#include "data/heroes/HeroDB.h"

namespace ember::server {
namespace {

constexpr Seconds SECONDS_BEFORE_1970 = 62'135'596'800;

Seconds ZoneOffsetAt(Seconds moment) {
    const std::time_t time = moment - SECONDS_BEFORE_1970;
    std::tm local{};
    return localtime_r(&time, &local) ? local.tm_gmtoff : 0;
}

/// The calendar's times are local ones, such as midnight on a Thursday.
Seconds LocalStartOf(const Event& event) {
    const rules::Schedule& schedule = event.Format().schedule;
    return schedule.firstStart + Seconds{event.id - 1} * schedule.period;
}

}  // namespace

Seconds LocalTimeAt(Seconds moment) {
    return moment + ZoneOffsetAt(moment);
}

Seconds MomentOf(Seconds localTime) {
    // A zone's offset changes a few times a year at most, so the offsets a day either side are the ones
    // that can apply: one, or in the hour that the clocks go back, both.
    Seconds earlier = localTime - ZoneOffsetAt(localTime - rules::DAY);
    Seconds later = localTime - ZoneOffsetAt(localTime + rules::DAY);
    if (earlier > later) std::swap(earlier, later);
    if (LocalTimeAt(earlier) == localTime) return earlier;
    if (LocalTimeAt(later) == localTime) return later;
    // The clocks skip it: find the moment at which the offset changes.
    const Seconds before = ZoneOffsetAt(earlier);
    while (later - earlier > 1) {
        const Seconds middle = earlier + (later - earlier) / 2;
        (ZoneOffsetAt(middle) == before ? earlier : later) = middle;
    }
    return later;
}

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
    return MomentOf(LocalStartOf(*this) + Format().schedule.duration);
}

protocol::Reward Event::Resolve(protocol::Reward reward) const {
    if (reward.counter == rules::STAR || reward.counter == rules::CO_STAR) {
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
