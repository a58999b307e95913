#pragma once

namespace ember::protocol {

inline constexpr int REWARD_FP = 1;
inline constexpr int REWARD_ELITE_TOKENS = 2;
inline constexpr int REWARD_SUPER_TOKENS = 3;
inline constexpr int REWARD_GEMS = 4;
inline constexpr int REWARD_HERO_ID = 5;

/// An amount of one of the four currencies, or copies of a hero.
struct Reward {
    int code = 0;  ///< 0 for no reward.
    int quantity = 0;
    int counter = 0;  ///< The hero's id, for REWARD_HERO_ID.
};

constexpr Reward FriendPoints(int quantity) {
    return {REWARD_FP, quantity};
}
constexpr Reward EliteTokens(int quantity) {
    return {REWARD_ELITE_TOKENS, quantity};
}
constexpr Reward SuperTokens(int quantity) {
    return {REWARD_SUPER_TOKENS, quantity};
}
constexpr Reward Gems(int quantity) {
    return {REWARD_GEMS, quantity};
}
constexpr Reward Hero(int heroID, int copies = 1) {
    return {REWARD_HERO_ID, copies, heroID};
}

}  // namespace ember::protocol
