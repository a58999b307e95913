#pragma once

#include "platform/Sprite.h"
#include "platform/scene/Component.h"

namespace ember {

class EventScene;
class Json;
class Label;
class PushButton;
class ScrollView;
class ServerReply;
class ServerRequest;
class TweenHandler;

/// A contest's three tabs: its milestones, its rank rewards and its leaderboards. Each list is fetched when
/// it is first opened and kept for the visit. The panel starts hidden, and covers whatever lies under it.
class RewardsList : public Component {
public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_DEFAULT = 1;  ///< the milestones
    static constexpr int STATE_RANK_REWARDS = 2;
    static constexpr int STATE_LEADERBOARDS = 3;

    static constexpr float REWARD_ITEM_START_Y = -205;
    static constexpr float REWARD_ITEM_INTERVAL_Y = -140;
    static constexpr float LEADERBOARD_ITEM_START_Y = -122;
    static constexpr float LEADERBOARD_ITEM_INTERVAL_Y = -140;

    /// Fills the pools of both kinds of row.
    static void InitPools();

    /// The tabs. Each also opens the panel.
    void OnShowProgressRewards() { OnShowRewards(progression_); }
    void OnShowRankRewards() { OnShowRewards(ranks_); }
    void OnShowLeaderboards();
    /// Closes the panel. Its rows stay until the scene returns them.
    void Cleanup();

protected:
    struct Contest {
        const char* idKey;
        const char* rewardsEndpoint;
        const char* ranksEndpoint;
        /// A season's milestones are named after its tiers, and an event's are numbered.
        bool bSeason = false;
    };

    /// The panel fills the screen from `top` down to `bottom`.
    RewardsList(EventScene& scene, Contest contest, float top, float bottom)
        : scene_(scene), contest_(contest), top_(top), bottom_(bottom) {}

    int eventID = 0;

private:
    struct Tab {
        int state;
        PushButton* button = nullptr;
        ScrollView* list = nullptr;
        TweenHandler* tween = nullptr;
        Label* emptyNote = nullptr;
        int rows = 0;

        Object& Canvas() const;
        /// Sizes the list for its rows, which end at `bottom`.
        void Finish(float bottom) const;
    };

    void Build() override;
    void BuildTab(Tab& tab, const char* listName, const char* canvasName, const char* emptyText);
    Sprite PointsIcon() const { return contest_.bSeason ? "iconBattlePoints" : "iconEventPoints"; }

    void OnShowRewards(Tab& tab);
    bool LeaveTabFor(const Tab& tab);
    void ShowTab(Tab& tab);
    void SetState(int newState);

    ServerRequest Request(const char* endpoint, const char* notFound);
    void GetRewardList();
    void OnGetRewardListSuccess(const ServerReply& reply);
    void AddRewardRows(Tab& tab, const Json& records);
    void GetLeaderboards();
    void OnGetLeaderboardsSuccess(const ServerReply& reply);
    void AddLeaderboardRows(const Json& records, Object& highlight);

    EventScene& scene_;
    Contest contest_;
    float top_;
    float bottom_;

    Tab progression_{STATE_DEFAULT};
    Tab ranks_{STATE_RANK_REWARDS};
    Tab leaderboards_{STATE_LEADERBOARDS};
    Object* topLeaderboardHighlight = nullptr;
    Object* nearbyLeaderboardHighlight = nullptr;
    Object* leaderboardSkipBar = nullptr;
    Label* retryNote_ = nullptr;

    int state = STATE_INIT;
    bool bHasRewardList = false;
    bool bHasLeaderboardList = false;
    bool bShowRankRewards = false;  ///< which of its two tabs the rewards reply opens
    bool bSubmitting = false;
};

}  // namespace ember
