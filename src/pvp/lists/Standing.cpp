/*
 * Fills the widgets of a standing, which a layout must have set before.
 */
#include "pvp/lists/Standing.h"

#include "core/MainThread.h"
#include "data/pvp/PvpTiers.h"
#include "platform/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {

void Standing::Show(const std::string& name, int points, const Json& progressRanks) const {
    // Thresholds that do not parse give way to a default PvpTiers, so the name and the points
    // still show.
    const PvpTiers tiers = PvpTiers::Parse(progressRanks).value_or(PvpTiers{});
    usernameText->text = ToUpper(name);
    pointsText->text = MainThread::formatLongCurrency(points) + " POINTS";
    tierText->text = TeamData::GetPvpTierTitle(tiers.GetTier(points));
    pointsFillBar->fillAmount = tiers.GetBarFill(points);
}

}  // namespace ember
