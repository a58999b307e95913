#pragma once

#include <optional>
#include <vector>

#include "server/Calendar.h"
#include "server/PlayerText.h"

namespace ember::server {

/// A rival run by the server, for when players are few. Nothing of it is stored: its name and heroes follow
/// from its number, and its points from the event and the clock.
class ComputerCamp {
public:
    /// All of an event's camps, the best first.
    static std::vector<ComputerCamp> All(const Event& event);
    /// Nothing when the id is a player's.
    static std::optional<ComputerCamp> Find(const Event& event, int userID);

    int UserID() const;
    CampRecord RecordAt(Seconds now) const;
    /// Its heroes, with `strength` times the powers of the player who meets it.
    Team TeamAgainst(const Team& player, double strength) const;

private:
    ComputerCamp(const Event& event, int number) : event_(event), number_(number) {}

    int Seeding() const;

    Event event_;
    int number_;
};

}  // namespace ember::server
