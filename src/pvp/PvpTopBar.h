#pragma once

#include <string>

#include "core/GasAndTokens.h"
#include "ui/theme/Theme.h"

namespace ember {

/// The top of the lobby and of the duel: the way back, the battle points, the gems, the gas and the tokens.
struct PvpTopBar {
    static constexpr float BOTTOM = theme::BELOW_HEADER - GasAndTokens::STRIP_HEIGHT;

    Label* battlePointsText = nullptr;
    Label* gemsText = nullptr;
    GasAndTokens gauges;

    theme::TitleBar Build(Object& scene, std::string title, Action back);
    void Refresh();
};

}  // namespace ember
