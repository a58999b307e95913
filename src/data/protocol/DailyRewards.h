#pragma once

#include <array>

#include "data/protocol/Reward.h"

namespace ember::protocol {

/// One for each day played, from day 0; after the last, the calendar begins again.
// clang-format off
inline constexpr std::array DAILY_REWARDS = {
    FriendPoints(100), Gems(10),         EliteTokens(50),   Gems(15),        FriendPoints(150),
    Gems(20),          SuperTokens(50),  FriendPoints(200), EliteTokens(75), Gems(25),
    FriendPoints(250), EliteTokens(100), Gems(35),          SuperTokens(50), Gems(50),
};
// clang-format on

}  // namespace ember::protocol
