#pragma once

#include "events/scavenge/ScavengeQuest.h"
#include "heroes/HeroBadge.h"
#include "platform/scene/Component.h"

namespace ember {

class EventScene;
class PushButton;
class ScrollView;
class TweenHandler;

/// One task of the current quest, with how far the player has got.
class ScavengeEventTaskItem : public Component {
public:
    static constexpr float HEIGHT = 150;

    explicit ScavengeEventTaskItem(int number) : index(number) {}

    void SetData(int taskType, int reqQty, int qty);

private:
    void Build() override;

    int index;
    Label* titleText = nullptr;
    Label* descText = nullptr;
    Label* qtyText = nullptr;
    Label* statusText = nullptr;
    Image* portrait = nullptr;
    Image* checkMark = nullptr;
    Image* bar_ = nullptr;
};

/// The current quest: its three tasks, its reward, and the button that claims it.
class ScavengeEventTasksPanelScript : public Component {
public:
    explicit ScavengeEventTasksPanelScript(EventScene& scene) : scavengeEventScene(scene) {}

    /// `questEventData` holds the counts of the tasks that the server watches. A finished chain shows its
    /// last quest, done and claimed.
    void SetData(int eventID, const ScavengeQuest& quest, const Json& questEventData, bool bFinished = false);
    void Show();
    void OnClaimReward();

private:
    void Build() override;
    void BuildReward(Object& card);

    /// True when the task is complete.
    static bool SetTask(ScavengeEventTaskItem& row, int taskType, int reqQty, const Json& questEventData);
    void SetReward(const protocol::Reward& reward);
    void SetTasksDone(std::size_t count);
    void OnClaimed(bool bRewardSent);

    EventScene& scavengeEventScene;
    ScrollView* taskListScrollRect = nullptr;
    TweenHandler* taskListCanvasTweenHandler = nullptr;
    std::array<ScavengeEventTaskItem*, ScavengeQuest::TASK_COUNT> tasks_{};
    PushButton* claimButton = nullptr;
    Object* noticeBadge = nullptr;
    /// In the claim button's place once every quest is claimed.
    Label* claimedText_ = nullptr;
    HeroBadge reward_;
    Label* rewardText = nullptr;
    Label* rewardTaskReqText = nullptr;

    int scavengeEventID = 0;
    bool bSubmitting = false;
};

}  // namespace ember
