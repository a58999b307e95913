#pragma once

/// Where the options hub's links lead. Whoever publishes the game sets its own addresses here.
namespace ember::HubLinks {

inline constexpr const char* SUPPORT_MAIL = "support@example.com";
inline constexpr const char* FORUMS = "https://example.com/ember-hollow/forum";
inline constexpr const char* PRIVACY = "https://example.com/ember-hollow/privacy";
inline constexpr const char* CREDITS = "https://example.com/ember-hollow/credits";
inline constexpr const char* SOCIAL = "https://example.com/social";
inline constexpr const char* MORE_GAMES = "https://example.com/games";

struct Game {
    const char* name;
    const char* picture;
    const char* link;
};

/// The maker's other games, of which the hub promotes one at each visit.
// clang-format off
inline constexpr Game OTHER_GAMES[] = {
    {"LUMBRA",     "newGameIcon1", "market://details?id=com.orvane.lumbra"},
    {"SALTMARSH",  "newGameIcon2", "market://details?id=com.orvane.saltmarsh"},
    {"BOGGLEWICK", "newGameIcon3", "market://details?id=com.orvane.bogglewick"},
};
// clang-format on

}  // namespace ember::HubLinks
