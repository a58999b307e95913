/*
 * Maps a reward code to the wording and icon of a currency, and to the amount of it that the
 * player holds in MainThread.
 */
#include "heroes/recruitment/Currency.h"

#include "core/MainThread.h"
#include "data/Rows.h"

namespace ember {

const Currency& Currency::Of(int code) {
    // Gems stand last so that a code without a row of its own falls back to them, as it does in
    // the default case of Balance().
    static constexpr Currency CURRENCIES[] = {{"friend points", "iconFriendPoints"},
                                              {"elite tokens", "iconEliteToken"},
                                              {"super tokens", "iconSuperToken"},
                                              {"gems", "iconGem"}};
    return RowOrLast(CURRENCIES, code, protocol::REWARD_FP);
}

double Currency::Balance(int code) {
    const MainThread& game = MainThread::GetInstance();
    switch (code) {
        case protocol::REWARD_FP: return game.GetFP();
        case protocol::REWARD_ELITE_TOKENS: return game.GetEliteTokens();
        case protocol::REWARD_SUPER_TOKENS: return game.GetSuperTokens();
        default: return game.GetGems();
    }
}

}  // namespace ember
