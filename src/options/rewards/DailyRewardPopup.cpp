/*
 * Fills the daily reward calendar: ShowDay takes the pooled popup, SetRewardDay marks its cells
 * and writes the prize line, and Show opens it.
 */
#include "options/rewards/DailyRewardPopup.h"

#include "options/rewards/CurrencyLabel.h"
#include "ui/theme/Theme.h"

namespace ember {

void DailyRewardItem::SetClaimed(bool bClaimed) {
    constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
    portrait->color = bClaimed ? GREY : theme::WHITE;
    checkMark->SetActive(bClaimed);
}

void DailyRewardPopup::ShowDay(Object& parent, int day) {
    DailyRewardPopup& popup = Take(parent);
    popup.SetRewardDay(day);
    popup.Show();
}

void DailyRewardPopup::SetRewardDay(int day) {
    for (int cell = 0; cell < DAYS; ++cell) {
        // With day 2, cells 0 to 2 are claimed and only cell 2 is the latest; with -1, no cell is
        // either.
        rewardItems_[cell]->SetClaimed(cell <= day);
        rewardItems_[cell]->SetLatest(cell == day);
    }
    // Without a day in the table there is no reward to name, so the text stays as it was.
    if (day < 0 || day >= DAYS) return;
    const protocol::Reward& reward = protocol::DAILY_REWARDS[day];
    rewardDescText->text = "DAY " + std::to_string(day + 1) + " REWARD: " + std::to_string(reward.quantity) +
                           " " + CurrencyLabel(reward.code);
}

void DailyRewardPopup::Show(BasicPopupCallback onClose) {
    onCloseCallback = std::move(onClose);
    Open();
}

}  // namespace ember
