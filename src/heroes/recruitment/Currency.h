#pragma once

#include "data/protocol/Reward.h"

namespace ember {

/// One of the four balances that heroes are bought with.
struct Currency {
    const char* name;  ///< as in a sentence: "elite tokens"
    const char* icon;

    /// By its reward code.
    static const Currency& Of(int code);
    static double Balance(int code);
    static bool CanAfford(const protocol::Reward& price) { return Balance(price.code) >= price.quantity; }
};

}  // namespace ember
