/*
 * Declares the gather event's scene and its version of the rewards list. The scene holds pointers
 * to its three panels and is the link between them: it hands them the event's id and moves the
 * player from one to another.
 */
#pragma once

#include "core/GasAndTokens.h"
#include "pvp/lists/RewardsList.h"
#include "pvp/scaffold/EventScene.h"

namespace ember {

class GatherEventExchangePanelScript;
class GatherEventTitleScript;

// Fits the common rewards list to this event through its id key and its two endpoints.
class GatherEventRewardsListScript : public RewardsList {
public:
    GatherEventRewardsListScript(EventScene& gatherEventScene, float top, float bottom)
        : RewardsList(gatherEventScene, {"geid", "ge_rewards.php", "ge_ranks.php"}, top, bottom) {}

    void SetGatherEventID(int id) { eventID = id; }
};

/// The gather event: those who have joined exchange the Fireworks from their missions for points.
class GatherEventSceneScript : public EventScene {
public:
    GatherEventSceneScript();

    void OnGoToExchangePanel();
    void OnShowProgressionRewards();

private:
    void Build() override;
    void InitPools() override { RewardsList::InitPools(); }
    void Refresh() override;
    void OnStatus(const ServerReply& status, int eventID) override;
    void OnNoEvent(const ServerReply& status) override;
    // Goes through the tab's handler, so the rewards list is cleaned up on this way back too.
    void ReturnToMainPanel() override { OnGoToExchangePanel(); }
    void ShowExchangePanel();

    // Null until Build has run, like the other pointers below.
    Label* totalEventPointsText = nullptr;
    Label* totalEventItemsText = nullptr;
    GasAndTokens gas_;
    PushButton* exhangePanelButton = nullptr;
    PushButton* progressionRewardsButton = nullptr;
    GatherEventExchangePanelScript* exchangePanel = nullptr;
    GatherEventTitleScript* titlePanel = nullptr;
    GatherEventRewardsListScript* rewardsListPanels = nullptr;
};

}  // namespace ember
