/*
 * Declares the scene that owns the flow between the lobby's three panels. They call its public
 * methods from their buttons, and it fills and shows them in turn.
 */
#pragma once

#include "core/SeasonClock.h"
#include "heroes/HeroBadge.h"
#include "pvp/PvpTopBar.h"
#include "pvp/scaffold/EventScene.h"

namespace ember {

class PvpRewardsListScript;
class PvpTargetListScript;
class PvpTitleScript;

/// The PvP lobby: the season's title panel until the player has joined, and then the list of targets.
class PvpListSceneScript : public EventScene {
public:
    PvpListSceneScript();

    void OnShowRanksAndRewards() { ShowRewardsListPanels(); }
    void GoToQuests();
    void GoToPvpDuel();

private:
    void Build() override;
    void InitPools() override;
    void Cleanup() override;

    void OnStatus(const ServerReply& status, int pvpEventID) override;
    void OnNoEvent(const ServerReply& status) override;
    void Refresh() override;

    void ShowTargetList();
    void ShowRewardsListPanels();
    // Back from the rewards leads to the target list, even if they were opened from the title
    // panel.
    void ReturnToMainPanel() override { ShowTargetList(); }

    PvpTopBar topBar_;
    HeroBadge playerPortrait_;
    SeasonClock seasonClock_;
    // The panels are null until Build has spawned them.
    PvpTitleScript* titlePanel = nullptr;
    PvpTargetListScript* currentListPanel = nullptr;
    PvpRewardsListScript* rewardsListPanels = nullptr;
};

}  // namespace ember
