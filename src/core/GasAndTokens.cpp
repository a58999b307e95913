/*
 * Builds the gauges for gas and battle tokens and fills in their texts. Each gauge is a stock
 * label with a wait label to its right. AddGas and AddTokens remember the labels they build, and
 * Refresh fills just those, so a screen may have either gauge or both.
 */
#include "core/GasAndTokens.h"

#include "core/MainThread.h"
#include "platform/Numbers.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr float STOCK_WIDTH = 128;

Label* AddStock(Object& parent, std::string_view name, Vec2 centre, Sprite icon) {
    const Vec2 size = GasAndTokens::GAUGE_SIZE;
    // Boxes are placed by their centres. In a gauge 240 wide the stock covers -120 to 8 around the
    // gauge's centre, and the wait 12 to 120, which leaves 4 between them.
    const Box box{centre.x - (size.x - STOCK_WIDTH) / 2, centre.y, STOCK_WIDTH, size.y};
    return theme::Stat(parent, name, box, std::move(icon), theme::STRONG.Sized(24)).text;
}

Label* AddWait(Object& parent, std::string_view name, Vec2 centre) {
    const Box box{centre.x + STOCK_WIDTH / 2 + 2, centre.y, GasAndTokens::GAUGE_SIZE.x - STOCK_WIDTH - 4, 22};
    return theme::Text(parent, name, box, theme::NOTE.Left());
}

void Show(Label& stockText, Label& waitText, double stock, double cap, double nextIn) {
    stockText.text = NumberText(stock) + "/" + NumberText(cap);
    // Gas may pass its cap, so 12/10 reads "MAXED OUT" just as 10/10 does.
    waitText.text = stock >= cap ? "MAXED OUT" : "NEXT IN " + MainThread::formatTinyTime(nextIn);
}

}  // namespace

Object& GasAndTokens::AddStrip(Object& parent, float top) {
    using namespace theme;
    Object& strip =
        Strip(parent, "gasAndTokens", Band(top, top - STRIP_HEIGHT), INK.WithAlpha(0.85f))->GetObject();
    // With centres 300 apart and gauges 240 wide, 60 stay free between the two.
    AddGas(strip, {-150, 0});
    AddTokens(strip, {150, 0});
    return strip;
}

void GasAndTokens::AddGas(Object& parent, Vec2 centre) {
    energyText = AddStock(parent, "energyText", centre, "iconGas");
    nextEnergyCounterText = AddWait(parent, "nextEnergyCounterText", centre);
}

void GasAndTokens::AddTokens(Object& parent, Vec2 centre) {
    tokensText = AddStock(parent, "tokensText", centre, "iconBattleToken");
    tokensCounterText = AddWait(parent, "tokensCounterText", centre);
}

void GasAndTokens::Refresh() {
    MainThread& game = MainThread::GetInstance();
    // AddGas sets both gas labels, so testing one is enough.
    if (energyText) {
        Show(*energyText, *nextEnergyCounterText, game.GetEnergy(), game.GetMaxEnergy(),
             game.GetNextEnergyIn());
    }
    if (tokensText) {
        // Due tokens are credited first, so that the count and the wait shown below already
        // include them.
        game.ComputeBattleTokens();
        Show(*tokensText, *tokensCounterText, game.GetBattleTokens(), MainThread::MAX_BATTLE_TOKENS,
             game.GetNextBattleTokenIn());
    }
}

}  // namespace ember
