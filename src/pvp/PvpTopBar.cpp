/*
 * Fills the bar across the top of the player-versus-player screens. Build creates the labels and
 * the strip of gauges, and Refresh writes the current amounts through the kept pointers, so Build
 * has to run first.
 */
#include "pvp/PvpTopBar.h"

#include "core/MainThread.h"

namespace ember {

theme::TitleBar PvpTopBar::Build(Object& scene, std::string title, Action back) {
    using namespace theme;
    const TitleBar header = Header(scene, std::move(title), std::move(back));
    header.title->GetObject().Place(Between(-214, 26, -44, -22));
    battlePointsText = Counter(*header.bar, "battlePointsText", {50, 1, 168, 54}, "iconBattlePoints", GOLD);
    gemsText = Counter(*header.bar, "gemsText", {226, 1, 168, 54}, "iconGem");
    // The strip hangs straight under the header, which is where PvpTopBar::BOTTOM counts its
    // height from.
    gauges.AddStrip(scene, BELOW_HEADER);
    return header;
}

void PvpTopBar::Refresh() {
    const MainThread& mainThread = MainThread::GetInstance();
    battlePointsText->text = MainThread::formatLongCurrency(mainThread.GetBattlePoints());
    gemsText->text = MainThread::formatLongCurrency(mainThread.GetGems());
    gauges.Refresh();
}

}  // namespace ember
