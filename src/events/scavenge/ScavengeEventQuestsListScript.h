#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Json;
class ScrollView;
class TweenHandler;

/// The whole chain of quests, with the reward of each.
class ScavengeEventQuestsListScript : public Component {
public:
    static constexpr float REWARD_ITEM_START_Y = -100;
    static constexpr float REWARD_ITEM_INTERVAL_Y = -145;

    /// A malformed quest loses its row. The scene returns the rows to their pool.
    void SetData(int questIndex, const Json& questRewards);
    void Show();

private:
    void Build() override;

    ScrollView* rewardListPanel = nullptr;
    Object* rewardListCanvas = nullptr;
    TweenHandler* rewardListPanelTweenHandler = nullptr;
};

}  // namespace ember
