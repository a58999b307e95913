#pragma once

namespace ember::protocol {

/// Battle tokens come back by themselves up to this many. A refill may go beyond it.
inline constexpr int MAX_BATTLE_TOKENS = 200;
inline constexpr int SECONDS_PER_BATTLE_TOKEN = 120;
inline constexpr int BATTLE_TOKEN_REFILL = 200;

inline constexpr int ATTACK_COST = 10;
inline constexpr int CRIPPLE_COST = 5;
inline constexpr int WINS_FOR_VICTORY = 3;

}  // namespace ember::protocol
