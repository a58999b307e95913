/*
 * Fills one row with a goal and its rewards. SetData takes a reward record and
 * SetScavengeEventData takes loose values, but both end in SetReached and SetRewards, which draw
 * the state and the slots.
 */
#include "pvp/lists/PvpRewardInfoItem.h"

#include "core/MainThread.h"
#include "platform/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

std::string Stressed(const std::string& text) {
    return "<color=#00FF4C>" + text + "</color>";
}

}  // namespace

bool PvpRewardInfoItem::SetData(bool bProgressionReward, int tier, int currentBattlePoints,
                                std::string_view data) {
    // Parsed before any label is set, which is what leaves the row unchanged on failure.
    const std::optional<RewardRecord> record = RewardRecord::Parse(data);
    if (!record) return false;

    const int goal = record->goal;
    if (bProgressionReward) {
        rankNameText->text = ToUpper(TeamData::GetPvpTierTitle(tier));
        pointsReqText->text = Stressed(MainThread::formatLongCurrency(goal) + " POINTS") + " NEEDED";
    } else {
        rankNameText->text = ToUpper(TeamData::GetPvpLeaderboardTitle(goal));
        // A goal of 10 reads "RANK #10 AND ABOVE", and a goal of 1 "RANK #1 AT SEASON END".
        pointsReqText->text =
            Stressed("RANK #" + std::to_string(goal)) + (goal > 1 ? " AND ABOVE" : " AT SEASON END");
    }
    pointsIcon->sprite = bProgressionReward ? "iconBattlePoints" : "iconTrophy";
    // For a rank bracket the goal is a rank, not points, so it is never compared with them and
    // never ticked.
    SetReached(bProgressionReward && currentBattlePoints >= goal);
    SetRewards(*record);
    return true;
}

void PvpRewardInfoItem::SetScavengeEventData(int index, int questIndex, int rewardID, int rewardQty,
                                             int rewardCounter) {
    // With questIndex at 3, quests 1 and 2 are completed and quest 3 is not.
    const bool bCompleted = index < questIndex;
    rankNameText->text = "Vizezedo's Quest #" + std::to_string(index);
    pointsReqText->text = Stressed(bCompleted ? "COMPLETED" : "INCOMPLETE");
    pointsIcon->sprite = "iconMissions";
    SetReached(bCompleted);
    SetRewards({.rewards = {protocol::Reward{rewardID, rewardQty, rewardCounter}}});
}

void PvpRewardInfoItem::SetReached(bool bReached) {
    checkMark->SetActive(bReached);
    pointsIcon->SetActive(!bReached);
}

void PvpRewardInfoItem::SetRewards(const RewardRecord& record) {
    int rewardIndex = 0;
    // Goes through the whole array, blank entries included, so that slots filled by a pooled row's
    // earlier use are set anew.
    for (const auto& [code, quantity, counter] : record.rewards)
        SetReward(++rewardIndex, code, quantity, counter);
}

void PvpRewardInfoItem::SetReward(int rewardIndex, int rewardID, int qty, int counter) {
    // Tested before the cast, because 0 - 1 would turn into a huge unsigned index.
    if (rewardIndex < 1 || rewardIndex > RewardRecord::MAX_REWARDS) return;
    Slot& slot = slots_[static_cast<std::size_t>(rewardIndex - 1)];
    slot.object->SetActive(rewardID > 0);
    slot.badge.ShowReward(rewardID, counter);
    slot.qty->text = "x" + std::to_string(qty);
    slot.kind->text = KindOfReward(rewardID);
}

}  // namespace ember
