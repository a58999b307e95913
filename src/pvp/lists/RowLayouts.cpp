/*
 * Builds the widgets of the pooled rows once, and leaves the texts that vary to whoever fills the
 * row. The leaderboard row here and the lobby's target row share BuildRow, while the reward row
 * has a layout of its own.
 */
#include "pvp/lists/PvpLeaderboardItem.h"
#include "pvp/lists/PvpRewardInfoItem.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

void CampRow::BuildRow(float height, float right) {
    Object& row = Row(GetObject(), height);
    // For a height of 104 the badge is 88 wide, with 12 free on either side of it before the row's
    // edge and the texts. The argument right is where the texts end, which leaves room for what a
    // row adds there.
    const float side = height - 16;
    const float left = side + 24 - ROW_WIDTH / 2;
    const float middle = (left + right) / 2;
    badge_ = HeroBadge(row, {left - 12 - side / 2, 0}, side).WithLevel();
    standing_.usernameText =
        Text(row, "usernameText", Between(left, 44, right - 50, 12), HEADING.Left().Plain().Clipped());
    const IconText points = Stat(row, "pointsText", Between(left, 9, middle + 20, -17), "iconBattlePoints",
                                 STRONG.Colored(GOLD), "pointsIcon");
    pointsIcon = points.icon;
    standing_.pointsText = points.text;
    standing_.tierText =
        Text(row, "tierText", Between(middle + 24, 9, right, -17), STRONG.Right().Colored(SKY));
    standing_.pointsFillBar = Bar(row, "pointsFillBar", Between(left, -23, right, -39), ORANGE);
}

void PvpLeaderboardItem::Build() {
    BuildRow(HEIGHT, 294);
    // The trophy spans 256 to 294, and the name ends at 244, 50 short of the right limit.
    trophy_ = Picture(GetObject(), "trophy", {275, 29, 38, 38}, "iconTrophy");
}

void PvpRewardInfoItem::Build() {
    constexpr float SLOT_SIDE = 70;
    constexpr float SLOT_WIDTH = 82;
    Object& row = Row(GetObject(), HEIGHT);
    pointsIcon = Picture(row, "pointsIcon", {-274, -24, 48, 48});
    rankNameText = Text(row, "rankNameText", Between(-294, 52, -28, 14), HEADING.Sized(27).Left());
    pointsReqText = Text(row, "pointsReqText", Between(-245, 4, -22, -52), STRONG.Sized(20).Left());
    // Shares its centre with the points icon and is larger, 56 against 48, so it covers the icon.
    checkMark = &Picture(row, "checkMark", {-274, -24, 56, 56}, "iconCheck")->GetObject();

    // The first slot is the rightmost, so that rows with few rewards line up.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const std::string name = "reward" + std::to_string(i + 1);
        // Slot 0 is "reward1" at x 261, slot 1 is "reward2" at 179, and so on leftwards.
        Object& slot = row.AddChild(name, {261 - SLOT_WIDTH * static_cast<float>(i), 0, SLOT_WIDTH, 118});
        slots_[i] = {&slot, HeroBadge(slot, {0, 22}, SLOT_SIDE, name + "Portrait", name + "Frame"),
                     Text(slot, name + "Qty", {0, -25, SLOT_WIDTH, 28}, STRONG.Sized(23)),
                     Text(slot, "kind", {0, -46, SLOT_WIDTH, 20}, BODY.Sized(15).Colored(MIST))};
    }
}

}  // namespace ember
