#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/heroes/TeamData.h"

// What one player sends and others are shown. Nothing gets into a record except through these.

namespace ember::server {

/// The nickname, trimmed. Refuses one that has the wrong length or could break a record or a label.
std::string CheckedNickname(std::string_view text);

/// A camp's powers and its four heroes.
struct Team {
    struct Member {
        int heroID = 0;
        int level = 0;
    };

    double attackPower = 0;
    double spyPower = 0;
    std::array<Member, TeamData::POSITIONS> members;

    /// Reads the ten fields of a team text; nothing when any is malformed or out of range.
    static std::optional<Team> Parse(std::string_view text);
    std::string ToText() const;
};

/// A row of the target list or of a leaderboard.
struct CampRecord {
    int userID = 0;
    std::string team;
    std::string nickname;
    int points = 0;

    /// `figure` is the wins against a target, or the place on a leaderboard.
    std::string ToText(int figure) const;
};

}  // namespace ember::server
