/*
 * Turns what a player sends into checked values, and those values back into the colon-separated
 * text that others receive. Parse splits a team text and passes the pieces to the helpers, which
 * return nothing for a bad piece, so one bad field fails the whole team. ToText writes the fields
 * in the order that Parse reads them. A bad nickname throws a Refusal at once, while a bad team
 * leaves the refusing to the caller.
 */
#include "server/PlayerText.h"

#include <algorithm>

#include "data/heroes/HeroDB.h"
#include "data/protocol/Accounts.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "server/Request.h"

namespace ember::server {
namespace {

/// Far beyond any camp, and low enough to be multiplied.
constexpr double MAX_POWER = 1e300;
constexpr std::size_t MAX_TEAM_TEXT = 200;

bool IsForbidden(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    const bool bControl = within(0, 0x1F) || within(0x7F, 0x9F);
    // The line and paragraph separators, and the marks that switch the direction of writing and
    // could reorder the text around a nickname.
    const bool bBreaksOrTurnsLine = within(0x2028, 0x202E) || within(0x2066, 0x2069);
    return bControl || bBreaksOrTurnsLine ||
           std::u32string_view(U":;#<>").find(character) != std::u32string_view::npos;
}

std::optional<double> ParsePower(std::string_view text) {
    const auto power = ParseNumber(text);
    return power && *power >= 0 && *power <= MAX_POWER ? power : std::nullopt;
}

std::optional<Team::Member> ParseMember(std::string_view heroText, std::string_view levelText) {
    const auto heroID = ParseInt(heroText);
    const auto level = ParseInt(levelText);
    // Hero 0 passes without a look-up, since a default Team holds it in every position and its
    // text must be readable again.
    if (!heroID || (*heroID != 0 && !HeroDB::GetInstance().HasHero(*heroID))) return std::nullopt;
    if (!level || *level < 0 || *level > HeroData::MAX_LEVEL) return std::nullopt;
    return Team::Member{*heroID, *level};
}

}  // namespace

std::string CheckedNickname(std::string_view text) {
    const std::string_view nickname = TrimAnyBlanks(text);
    // The encoding is checked first, so only valid UTF-8 is decoded.
    if (!IsValidUtf8(nickname) || std::ranges::any_of(DecodeUtf8(nickname), IsForbidden)) {
        throw Refusal(
            "The nickname holds a sign that is not allowed. Please use letters, digits and spaces.");
    }
    if (!protocol::HasNicknameLength(nickname))
        throw Refusal("Please pick a name within 4-12 characters long.");
    return std::string(nickname);
}

std::optional<Team> Team::Parse(std::string_view text) {
    if (text.size() > MAX_TEAM_TEXT) return std::nullopt;
    const auto fields = Split(text, ':');
    if (fields.size() != 2 + 2 * TeamData::POSITIONS) return std::nullopt;

    const auto attackPower = ParsePower(fields[0]);
    const auto spyPower = ParsePower(fields[1]);
    if (!attackPower || !spyPower) return std::nullopt;

    Team team{*attackPower, *spyPower};
    for (std::size_t i = 0; i < team.members.size(); ++i) {
        // The powers take fields 0 and 1, so member 0 reads fields 2 and 3, and member 3 reads 8
        // and 9.
        const auto member = ParseMember(fields[2 + 2 * i], fields[3 + 2 * i]);
        if (!member) return std::nullopt;
        team.members[i] = *member;
    }
    return team;
}

std::string Team::ToText() const {
    std::string text = NumberText(attackPower) + ":" + NumberText(spyPower);
    for (const auto& [heroID, level] : members)
        text += ":" + std::to_string(heroID) + ":" + std::to_string(level);
    return text;
}

// The team is itself ten fields, so a colon in the nickname would shift all that follows.
std::string CampRecord::ToText(int figure) const {
    // A player may be on the quest map's leaderboard without ever having sent a team.
    return Join({team.empty() ? Team().ToText() : team, nickname, std::to_string(points),
                 std::to_string(figure), std::to_string(userID)},
                ":");
}

}  // namespace ember::server
