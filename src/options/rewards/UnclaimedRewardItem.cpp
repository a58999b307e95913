#include "options/rewards/UnclaimedRewardItem.h"

#include "data/NumberTexts.h"
#include "data/heroes/HeroDB.h"
#include "options/rewards/CurrencyLabel.h"
#include "options/rewards/UnclaimedRewardPanel.h"
#include "platform/Strings.h"

namespace ember {

void UnclaimedRewardItem::SetData(InboxRecord record) {
    record_ = std::move(record);
    // Whole, line breaks and all: the label wraps it, and shrinks it to fit the row.
    itemDesc->text = record_.description;
    dateReceivedText->text = "Received " + formatBigTime(record_.age, false) + " ago";

    const protocol::Reward& reward = record_.reward;
    if (reward.code == protocol::REWARD_HERO_ID) {
        itemName->text = ToUpper(HeroDB::GetInstance().GetHeroData(reward.counter).name);
    } else if (const char* label = CurrencyLabel(reward.code)) {
        itemName->text = label;
    } else {
        // A code that this game does not know: the row as it was made, not what its last record left.
        ShowUnknownReward();
        return;
    }
    badge_.ShowReward(reward.code, reward.counter);
    qtyText->text = "x" + std::to_string(reward.quantity);
}

void UnclaimedRewardItem::ShowUnknownReward() {
    itemName->text = "REWARD";
    qtyText->text.clear();
    badge_.ShowPicture("unknownPhoto");
}

void UnclaimedRewardItem::OnClaim() {
    if (unclaimedRewardPanel) unclaimedRewardPanel->Claim(record_);
}

}  // namespace ember
