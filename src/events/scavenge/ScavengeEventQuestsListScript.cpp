/*
 * Fills the scrolling list of quests from the status table, with a pooled row for a quest that can
 * be read, and slides the list in when its tab opens.
 */
#include "events/scavenge/ScavengeEventQuestsListScript.h"

#include "events/scavenge/ScavengeQuest.h"
#include "platform/Json.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "pvp/lists/PvpRewardInfoItem.h"
#include "ui/TweenHandler.h"

namespace ember {

void ScavengeEventQuestsListScript::SetData(int questIndex, const Json& questRewards) {
    float y = REWARD_ITEM_START_Y;
    for (int number = 1; std::cmp_less_equal(number, questRewards.Count()); ++number) {
        const auto quest = ScavengeQuest::Read(questRewards, number);
        if (!quest) continue;
        const auto [code, quantity, counter] = quest->reward;
        PvpRewardInfoItem& row = PvpRewardInfoItem::Take(*rewardListCanvas, {0, y});
        row.SetScavengeEventData(number, questIndex, code, quantity, counter);
        y += REWARD_ITEM_INTERVAL_Y;
    }
    // The loop leaves y one interval below the last row: after 3 rows it is -100 - 3 x 145 = -535,
    // which gives 535 less half a row. The space under the last row thus equals the gap between
    // rows.
    rewardListPanel->SetContentHeight(-y - PvpRewardInfoItem::HEIGHT / 2);
}

void ScavengeEventQuestsListScript::Show() {
    rewardListPanel->ScrollToTop();
    SlideIn(*rewardListPanelTweenHandler,
            {.offset = {0, -400}, .transition = TweenHandler::TRANSITION_EASE_IN_OUT, .fadeSeconds = 0.25f});
}

}  // namespace ember
