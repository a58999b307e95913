/*
 * Builds the widgets of the inbox, its rows, and the daily reward calendar, and stores pointers to
 * those that other methods change later. The inbox rows start out blank and get their content from
 * SetData, while a calendar cell reads its own reward from protocol::DAILY_REWARDS as it is built.
 * Positions are offsets from the middle of the parent, with y growing upwards.
 */
#include "heroes/recruitment/WalletBar.h"
#include "options/rewards/DailyRewardPopup.h"
#include "options/rewards/UnclaimedRewardItem.h"
#include "options/rewards/UnclaimedRewardPanel.h"

namespace ember {

using namespace theme;

namespace {

constexpr float DESCRIPTION_HEIGHT = WalletBar::HEIGHT + 6;

// Odd, so that the columns fall evenly around the middle one.
constexpr int CALENDAR_COLUMNS = 5;
constexpr Vec2 DAY_SIZE{108, 172};
constexpr float DAY_GAP = 8;

}  // namespace

void UnclaimedRewardPanel::Build() {
    BuildFrame("INBOX", {.description = DESCRIPTION_HEIGHT, .footer = 112});
    wallet_ = &GetObject().Spawn<WalletBar>();
    emptyNote_ =
        AddEmptyNote("iconInbox", "NOTHING TO CLAIM",
                     "Come back tomorrow for your daily reward, or win prizes in PvP seasons and events.");
    claimAllButton_ =
        TextButton(*footer, "claimAllButton", {0, -1, 420, 84}, Tone::Green, "CLAIM ALL", HANDLER(ClaimAll));
}

void UnclaimedRewardItem::Build() {
    Object& row = Row(GetObject(), 126);
    badge_ = HeroBadge(row, {-248, 0}, 108, "portrait", "portraitFrame");
    itemName = Text(row, "itemName", Between(-182, 54, 66, 22), HEADING.Sized(26).Left());
    qtyText = Text(row, "qtyText", Between(70, 54, 156, 22), HEADING.Colored(GOLD).Right());
    // Two lines at full size, and room for a third, smaller.
    itemDesc = Text(row, "itemDesc", Between(-182, 22, 156, -35), BODY.Sized(21).Left().Plain());
    dateReceivedText = Text(row, "dateReceivedText", Between(-182, -35, 156, -55), NOTE.Sized(18).Left());
    TextButton(row, "claimButton", {234, 0, 128, 76}, Tone::Green, "CLAIM", HANDLER(OnClaim));
    // Has to come last: it writes to the name, the quantity and the badge made above. It also
    // gives the row a valid look before its first SetData.
    ShowUnknownReward();
}

void DailyRewardItem::Build() {
    const protocol::Reward& reward = protocol::DAILY_REWARDS[day_];
    Object& cell = GetObject();
    cell.size = DAY_SIZE;
    Dress(cell, Surface::Row);
    Text(cell, "day", {0, 65, 96, 26}, STRONG.Colored(MIST), "DAY " + std::to_string(day_ + 1));
    // Only the portrait outlives this local badge, because SetClaimed tints it grey or white.
    HeroBadge badge(cell, {0, 2}, 92);
    badge.ShowReward(reward.code, reward.counter);
    portrait = badge.portrait;
    Text(cell, "quantity", {0, -62, 96, 30}, HEADING.Sized(26), "x" + std::to_string(reward.quantity));
    checkMark = &Picture(cell, "checkMark", {0, 2, 64, 64}, "iconCheck")->GetObject();
    rim_ = &cell.AddLayer("rim");
    Dress(*rim_, Surface::Ring)->color = GOLD;
}

void DailyRewardPopup::BuildContents() {
    Object& card = *PopupCard(GetObject(), {608, 900}, "DAILY REWARDS", "iconCalendar").plate;
    for (int day = 0; day < DAYS; ++day) {
        const int column = day % CALENDAR_COLUMNS - CALENDAR_COLUMNS / 2;
        const int row = day / CALENDAR_COLUMNS;
        // The object's name counts from 1 and the day from 0, so "rewardItem1" holds day 0.
        rewardItems_[day] = &card.Spawn<DailyRewardItem>("rewardItem" + std::to_string(day + 1), day);
        // Steps are 116 across and 180 down. Day 7 gets column 7 % 5 - 2 = 0 and row 1, so it
        // stands at (0, 90); day 4 gets column 2 and row 0, at (232, 270).
        rewardItems_[day]->GetObject().position = {static_cast<float>(column) * (DAY_SIZE.x + DAY_GAP),
                                                   270 - static_cast<float>(row) * (DAY_SIZE.y + DAY_GAP)};
    }
    // This text shows until SetRewardDay gets a day that is in the table.
    rewardDescText = Text(Plate(card, "well", {0, -228, 572, 72}, Surface::Well), "rewardDescText",
                          {0, 0, 548, 52}, HEADING.Sized(30).Colored(GOLD), "PLAY EVERY DAY FOR A REWARD");
    Text(card, "hint", {0, -298, 560, 50}, BODY.Sized(22), "Claim your rewards in the inbox, under MORE.");
    TextButton(card, "closeButton", {0, -380, 240, 80}, Tone::Green, "OKAY", HANDLER(OnClose));
}

}  // namespace ember
