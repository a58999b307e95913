#pragma once

#include "data/protocol/Reward.h"

namespace ember {

/// What the inbox and the calendar call a reward's currency; null when its code is not a currency's.
constexpr const char* CurrencyLabel(int code) {
    switch (code) {
        case protocol::REWARD_FP: return "FRIEND POINTS";
        case protocol::REWARD_ELITE_TOKENS: return "ELITE TOKENS";
        case protocol::REWARD_SUPER_TOKENS: return "SUPER TOKENS";
        case protocol::REWARD_GEMS: return "BLUE GEMS";
        default: return nullptr;
    }
}

}  // namespace ember
