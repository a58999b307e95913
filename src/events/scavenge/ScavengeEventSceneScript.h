#pragma once

#include "pvp/scaffold/EventScene.h"

namespace ember {

class Label;
class PushButton;
class ScavengeEventQuestsListScript;
class ScavengeEventTasksPanelScript;

/// The scavenge event: a chain of quests, each of three tasks and a reward.
class ScavengeEventSceneScript : public EventScene {
public:
    static constexpr int STATE_SHOWING_INSTRUCTIONS = STATE_INSTRUCTIONS;

    ScavengeEventSceneScript();

    void ShowTasksPanel();
    void OnShowRewards();
    void OnShowIntructions();

private:
    void Build() override;
    void BuildInstructions();

    void InitPools() override;
    void Refresh() override;
    void OnStatus(const ServerReply& status, int eventID) override;
    void ReturnToMainPanel() override { ShowTasksPanel(); }
    void OpenTab(int newState, const PushButton* tab);

    Label* currentlyAtText = nullptr;
    Label* totalQuestsText = nullptr;
    Label* timeLeftLabel = nullptr;
    PushButton* howToPlayPanelButton = nullptr;
    PushButton* rewardsPanelButton = nullptr;
    ScavengeEventTasksPanelScript* tasksPanel = nullptr;
    ScavengeEventQuestsListScript* questsListPanel = nullptr;
    Object* instructionsPanel = nullptr;

    /// The table of quests; missing until the status has come.
    Json questRewards;
    /// The quests below it are done.
    int questIndex = 1;
    /// The quest on the tasks panel: the current one, or the last once all are done.
    int shownQuest_ = 1;
};

}  // namespace ember
