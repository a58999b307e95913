/*
 * Draws a strip of four captioned balance counters under the header. Build creates the counters
 * from a table without any amounts, and Refresh writes the current balances into them, so it has
 * to run after Build and again when a balance changes.
 */
#include "heroes/recruitment/WalletBar.h"

#include "data/NumberTexts.h"
#include "heroes/recruitment/Currency.h"
#include "platform/Strings.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

using namespace theme;

// clang-format off
constexpr struct { const char* name; int code; float x; } COUNTERS[] = {
    {"gemsText",        protocol::REWARD_GEMS,         -234},
    {"fpText",          protocol::REWARD_FP,           -78},
    {"eliteTokensText", protocol::REWARD_ELITE_TOKENS, 78},
    {"superTokensText", protocol::REWARD_SUPER_TOKENS, 234},
};
// clang-format on

}  // namespace

void WalletBar::Build() {
    Object& bar = GetObject().Place(Band(BELOW_HEADER, BELOW_HEADER - HEIGHT));
    Strip(bar, "ground", {0, 0, SCREEN_SIZE.x, HEIGHT}, ROW);
    // The centre is 1.5 - 42 = -40.5, so the 3 units of the line end exactly on the strip's lower
    // edge.
    Strip(bar, "edge", {0, 1.5f - HEIGHT / 2, SCREEN_SIZE.x, 3}, INK);
    // Row i of COUNTERS belongs to amounts_[i] here and in Refresh, so the two must keep the same
    // length.
    for (std::size_t i = 0; i < amounts_.size(); ++i) {
        const auto& counter = COUNTERS[i];
        const Currency& currency = Currency::Of(counter.code);
        Text(bar, "caption", {counter.x, 27, 150, 20}, NOTE, ToUpper(currency.name));
        amounts_[i] = Counter(bar, counter.name, {counter.x, -9, 150, 48}, currency.icon);
    }
}

void WalletBar::Refresh() {
    for (std::size_t i = 0; i < amounts_.size(); ++i)
        amounts_[i]->text = formatLongCurrency(Currency::Balance(COUNTERS[i].code));
}

}  // namespace ember
