/*
 * Declares the quest-map scene, its board marker and its rewards list. The scene holds two sorts
 * of state: pointers to widgets, null until Build has run, and the player's progress, which starts
 * at zero and is overwritten from server replies. Figures pass through Progress, and a bought step
 * through Step, so that a reply is read as a whole before the scene takes it over.
 */
#pragma once

#include <optional>

#include "data/NotificationData.h"
#include "pvp/lists/RewardsList.h"
#include "pvp/scaffold/EventScene.h"

namespace ember {

struct RequestFailure;

class QuestMapEventRewardsListScript : public RewardsList {
public:
    // The id key and both endpoints are fixed here; the id itself comes later through
    // SetQuestMapEventID, once the status is in.
    QuestMapEventRewardsListScript(EventScene& questMapEventScene, float top, float bottom)
        : RewardsList(questMapEventScene, {"qmeid", "qme_rewards.php", "qme_ranks.php"}, top, bottom) {}

    void SetQuestMapEventID(int id) { eventID = id; }
};

/// The pin that stands on the player's node.
class QuestMapMarkerScript : public Component {
private:
    void Build() override;
};

/// The quest-map event: move tokens buy steps along a board, lap after lap. The server keeps the count.
class QuestMapEventSceneScript : public EventScene {
public:
    QuestMapEventSceneScript();

    int GetCurrentCost() const;

    void OnAdvance();
    void OnGoToMainPanel();
    void OnShowInstructions();
    void OnShowProgressionRewards();

private:
    /// Where the player stands, by the server's word.
    struct Progress {
        int eventPoints;
        int nodesCleared;
        int moveTokens;

        // Throws MalformedReply when the count of nodes is negative.
        explicit Progress(const ServerReply& reply);
    };

    struct Step {
        Progress progress;
        int pointsEarned;
        // Already granted by TakeStep; this is just the notice to show, and it is empty for a step
        // that does not end on blue.
        std::optional<NotificationData> prize;
    };

    void Build() override;
    void BuildMainPanel(Object& window);
    void BuildBoard();
    void BuildInstructions(Object& window);

    void InitPools() override { RewardsList::InitPools(); }
    void Refresh() override;
    void OnStatus(const ServerReply& status, int eventID) override;
    void SetProgress(const Progress& progress);

    void ReturnToMainPanel() override { OnGoToMainPanel(); }
    void ShowMainPanel();
    void OpenPanel(TweenHandler& panel);
    void LightTab(const PushButton* open);

    // Static: it works on the reply and on MainThread, and touches no field of the scene.
    static Step TakeStep(const ServerReply& reply);
    void OnAdvanceSuccess(Step step);
    void OnAdvanceError(const RequestFailure& failure);
    void SetMarkerAt(int nodeID);
    void MoveMarkerTo(int nodeID);
    void OnMoveMarkerComplete();
    void DropPoints();
    void RefreshMarker();

    Label* totalEventPointsText = nullptr;
    Label* totalNodesClearedText = nullptr;
    Label* totalEventTokensText = nullptr;
    Label* moveTokenCostText = nullptr;
    Label* timeLeftText = nullptr;
    PushButton* moveButton_ = nullptr;
    PushButton* mapTab_ = nullptr;
    PushButton* instructionsTab_ = nullptr;
    PushButton* rewardsTab_ = nullptr;
    Object* mainPanel = nullptr;
    Object* instructionsPanel = nullptr;
    Object* mapMarker = nullptr;
    ScrollView* mainPanelScrollRect = nullptr;
    QuestMapEventRewardsListScript* rewardsListPanels = nullptr;
    TweenHandler* mainPanelTweenHandler = nullptr;
    TweenHandler* instructionsPanelTweenHandler = nullptr;
    TweenHandler* mapMarkerTweenHandler = nullptr;

    int questMapEventID = 0;
    int nodesCleared = 0;
    int moveTokens = 0;
    // Points of the latest step, not a total; kept for the messages shown when the marker arrives.
    int pointsEarned = 0;
    /// Announced when the marker arrives.
    std::optional<NotificationData> prize_;
    /// From the request until the marker has arrived.
    bool bMovingForward = false;
};

}  // namespace ember
