#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "server/Rules.h"

namespace ember::server {

/// Whole seconds on the server's clock: universal time, on the scale of the game time. Only the calendar
/// reads the host's local time.
using Seconds = std::int64_t;

/// The host's local time at a moment.
Seconds LocalTimeAt(Seconds moment);
/// The first moment at which the host's clocks show a local time; for a time that they skip as they are put
/// forward, the moment at which they skip it.
Seconds MomentOf(Seconds localTime);

/// The numbers are stored in the database.
enum class EventKind { Season = 0, Gather = 1, QuestMap = 2, Scavenge = 3, Mini = 4 };

/// What sets one kind of event apart.
struct EventFormat {
    std::string_view name;
    std::string_view idKey;  ///< The parameter and the reply member that carry its id.
    rules::Schedule schedule;
    std::span<const rules::Prize> milestones;
    std::span<const rules::Prize> ranks;  ///< Empty where there is no leaderboard.
    int bestCampPoints = 0;
};

const EventFormat& FormatOf(EventKind kind);

/// One PvP season, or one run of a timed event. The calendar follows from the clock alone.
struct Event {
    EventKind kind;
    int id;  ///< Rises by one with each event of the kind.

    /// The last one to have begun.
    static Event Latest(EventKind kind, Seconds now);
    static std::optional<Event> Running(EventKind kind, Seconds now);

    const EventFormat& Format() const { return FormatOf(kind); }
    Seconds Start() const;
    Seconds End() const;
    bool RunsAt(Seconds now) const { return id > 0 && now >= Start() && now < End(); }
    Event Next() const { return {kind, id + 1}; }

    /// A reward of the rules' tables, with the month's hero in place of a stand-in.
    protocol::Reward Resolve(protocol::Reward reward) const;
};

/// The limited pack on sale at a time.
int LimitedPackAt(Seconds time);

}  // namespace ember::server
