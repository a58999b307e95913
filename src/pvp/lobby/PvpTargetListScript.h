#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "pvp/lists/Standing.h"
#include "pvp/scaffold/PanelClock.h"

namespace ember {

class PushButton;
class PvpListSceneScript;
class ScrollView;
class ServerRequest;
class TweenHandler;

/// The lobby's main panel: the player's own standing, the opponents, and the button that draws new ones.
class PvpTargetListScript : public Component {
public:
    static constexpr float ITEM_START_Y = -450;
    static constexpr float ITEM_INTERVAL_Y = -110;

    struct RefreshTerms {
        double nextFreeAt = 0;  ///< in game time
        int cost = 0;           ///< in gems, until then
    };

    explicit PvpTargetListScript(PvpListSceneScript& lobby) : pvpListScene(lobby) {}

    void SetStanding(const std::string& username, int points);
    /// Fills the list. A refresh does not fill it again, but reloads the lobby.
    void SetTargets(int seasonID, const Json& targets, RefreshTerms terms);
    void Show();
    void Cleanup();

    void OnRefresh();
    /// Opens the duel against the camp of a target record.
    void Recon(const std::string& targetData);

private:
    void Build() override;
    void BuildRankBar(Object& parent, float y);
    void BuildInstruction(Object& parent, float y);
    void Update(float deltaTime) override;

    void UpdateRefreshButton();
    void OnNormalRefresh();
    void OnPaidRefresh();
    ServerRequest RefreshRequest() const;
    void SendRefresh(ServerRequest request);

    PvpListSceneScript& pvpListScene;
    ScrollView* currentListScrollRect = nullptr;
    Object* currentListCanvas = nullptr;
    Object* instructionObj = nullptr;
    Label* emptyNote_ = nullptr;
    Standing playerRankInfo_;
    PushButton* refreshButton_ = nullptr;
    Label* refreshPaidCostText = nullptr;
    Label* freeRefreshText = nullptr;
    Label* refreshCounterText = nullptr;
    TweenHandler* playerRankInfoBarTweenHandler = nullptr;
    TweenHandler* instructionObjTweenHandler = nullptr;
    TweenHandler* currentListCanvasTweenHandler = nullptr;

    int pvpEventID = 0;
    int refreshCost = 0;
    double nextRefresh = 0;
    PanelClock clock_;
    bool bFreeRefresh = false;
    bool bSubmitting = false;
};

}  // namespace ember
