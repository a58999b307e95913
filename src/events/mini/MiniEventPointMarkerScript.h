#pragma once

#include <string_view>

#include "heroes/HeroBadge.h"
#include "platform/scene/Component.h"

namespace ember {

/// A milestone on the mini event's bar: its reward, and whether it has been reached.
class MiniEventPointMarkerScript : public Component {
public:
    explicit MiniEventPointMarkerScript(int points) : points_(points) {}

    int GetPoints() const { return points_; }

    /// Shows the first reward of a reward record. The marker is hidden when that cannot be read.
    void SetData(int miniEventID, std::string_view rewardData);
    void SetIsRedeemed(bool bRedeemed);

private:
    void Build() override;
    void SetReward(int miniEventID, int rewardID, int qty);

    int points_;
    HeroBadge reward_;
    Label* rewardName_ = nullptr;
    Label* qtyText = nullptr;
    Image* pointsIcon = nullptr;
    Image* checkMark = nullptr;
};

}  // namespace ember
