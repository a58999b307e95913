/*
 * Shows the tasks of a quest with their progress and lets the player claim the reward. SetData
 * fills the rows, counts the finished tasks and passes the number to SetTasksDone, which opens or
 * locks the claim. OnClaimReward sends the request; FinishQuest then resets and saves the counts,
 * and OnClaimed locks the button and announces a reward that was sent. The callback of that popup
 * reloads the scene.
 */
#include "events/scavenge/ScavengeEventTasksPanelScript.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/heroes/HeroDB.h"
#include "data/missions/ScavengeEventData.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "pvp/scaffold/EventScene.h"
#include "ui/AssetManager.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr const char* CLAIM_ERROR = "CLAIM ERROR";

/// Empty for an unknown code.
std::string NameOf(const protocol::Reward& reward) {
    switch (reward.code) {
        case protocol::REWARD_FP: return "FRIEND POINTS";
        case protocol::REWARD_ELITE_TOKENS: return "ELITE TOKENS";
        case protocol::REWARD_SUPER_TOKENS: return "SUPER TOKENS";
        case protocol::REWARD_GEMS: return "BLUE GEMS";
        // For a hero reward the counter holds the hero's id, not an amount.
        case protocol::REWARD_HERO_ID: return ToUpper(HeroDB::GetInstance().GetHeroData(reward.counter).name);
        default: return {};
    }
}

/// Starts the counts afresh for the next quest. True when a reward went to the inbox.
bool FinishQuest(const ServerReply& reply) {
    const bool bRewardSent = reply.Int("ur") > 0;
    MainThread& mainThread = MainThread::GetInstance();
    // Reset before the save, so that the saved data no longer holds the counts of the claimed
    // quest.
    ScavengeEventData::ResetScavengeEventItems();
    mainThread.SaveData();
    if (bRewardSent) mainThread.SetHasUnclaimedRewards(true);
    return bRewardSent;
}

}  // namespace

void ScavengeEventTaskItem::SetData(int taskType, int reqQty, int qty) {
    const bool bComplete = qty >= reqQty;
    titleText->text = "TASK #" + std::to_string(index);
    descText->text = ScavengeEventData::GetTaskDetails(taskType, reqQty);
    qtyText->text = std::to_string(qty) + "/" + std::to_string(reqQty);
    portrait->sprite = ScavengeEventData::GetTaskPortrait(taskType);
    checkMark->SetActive(bComplete);
    statusText->text = bComplete ? "<color=#FFFF00>COMPLETED</color>" : "INCOMPLETE";
    // An incomplete 3 of 12 fills a quarter of the bar. The floor of 1 keeps the divisor from
    // being zero.
    bar_->fillAmount = bComplete ? 1 : static_cast<float>(qty) / static_cast<float>(std::max(reqQty, 1));
}

void ScavengeEventTasksPanelScript::SetData(int eventID, const ScavengeQuest& quest,
                                            const Json& questEventData, bool bFinished) {
    scavengeEventID = eventID;
    std::size_t done = 0;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const auto [type, reqQty] = quest.tasks[i];
        // The device's counters started afresh with the last claim, so they no longer tell.
        if (bFinished) tasks_[i]->SetData(type, reqQty, reqQty);
        // On a finished chain the first test settles it and SetTask does not run, so the full
        // counts just written stay.
        if (bFinished || SetTask(*tasks_[i], type, reqQty, questEventData)) ++done;
    }
    SetTasksDone(done);
    SetReward(quest.reward);
    claimButton->SetActive(!bFinished);
    claimedText_->SetActive(bFinished);
    // Must follow SetTasksDone, which has just switched the badge on because a finished chain
    // counts as fully done. With the badge off, OnClaimReward refuses as well.
    if (bFinished) noticeBadge->SetActive(false);
}

bool ScavengeEventTasksPanelScript::SetTask(ScavengeEventTaskItem& row, int taskType, int reqQty,
                                            const Json& questEventData) {
    // Two sources: non-essential tasks are counted in MainThread's items, the others in the status
    // reply, keyed by the task type as text.
    const int count =
        ScavengeEventData::IsNonEssentialTask(taskType)
            ? ToInt(MainThread::GetInstance().GetItemQty(ScavengeEventData::GetItemID(taskType)))
            : questEventData[std::to_string(taskType)].AsInt();
    // The row shows no more than was asked, so 14 of 10 reads 10/10; the result is judged on the
    // uncapped count.
    row.SetData(taskType, reqQty, std::min(count, reqQty));
    return count >= reqQty;
}

void ScavengeEventTasksPanelScript::SetTasksDone(std::size_t count) {
    rewardTaskReqText->text = std::to_string(count) + "/" + std::to_string(tasks_.size());
    noticeBadge->SetActive(count == tasks_.size());
    claimButton->SetAffordable(count == tasks_.size());
}

void ScavengeEventTasksPanelScript::SetReward(const protocol::Reward& reward) {
    const std::string name = NameOf(reward);
    // An unknown code leaves the text and the portrait as they are.
    if (name.empty()) return;
    rewardText->text = std::to_string(reward.quantity) + " x " + name;
    reward_.ShowReward(reward.code, reward.counter);
}

void ScavengeEventTasksPanelScript::Show() {
    taskListScrollRect->ScrollToTop();
    SlideIn(*taskListCanvasTweenHandler, {.offset = {0, -100},
                                          .transition = TweenHandler::TRANSITION_EASE_IN_OUT,
                                          .fadeSeconds = 0.25f,
                                          .delay = 0.5f});
    SetActive(true);
}

void ScavengeEventTasksPanelScript::OnClaimReward() {
    // SetTasksDone sets this flag when the last task is done, so it stands for a complete quest.
    // The button can be tapped before that, and the tap then explains what is lacking.
    if (!noticeBadge->IsActiveSelf()) {
        return MainThread::GetInstance().ShowError(
            CLAIM_ERROR, "TASKS ARE INCOMPLETE",
            "You need to complete all tasks in order to claim the current Vizezedo's Quest reward.");
    }
    ServerRequest(this, "se_claim.php")
        .Param("seid", scavengeEventID)
        .Guard(bSubmitting)
        .Overlay()
        .ErrorTitle(CLAIM_ERROR)
        .RefusedNotice("EXCHANGE ERROR", "FAILED TO CLAIM REWARD")
        .Send(FinishQuest, [this](bool bRewardSent) { OnClaimed(bRewardSent); });
}

void ScavengeEventTasksPanelScript::OnClaimed(bool bRewardSent) {
    AssetManager::PlayAchievementSFX();
    // Locks the claim until SetData runs again: a further tap now ends in the error above.
    SetTasksDone(0);
    if (!bRewardSent) return;
    MainThread::ShowNotificationPopup(
        {.type = NotificationData::TYPE_DEFAULT,
         .title = "QUEST COMPLETE",
         .icon = "iconSuccess",
         .portait = "newRoomPhoto",
         .subtitle = "REWARDS SENT TO INBOX!",
         .description = "You have completed a Vizezedo's Quest! Your rewards have been sent to your inbox!"},
        GetObject(), Bind(&scavengeEventScene, &EventScene::Reload));
}

}  // namespace ember
