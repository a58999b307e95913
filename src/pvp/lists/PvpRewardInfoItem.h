#pragma once

#include <array>
#include <string_view>

#include "heroes/HeroBadge.h"
#include "pvp/lists/RewardRecord.h"
#include "ui/Pooled.h"

namespace ember {

/// A row of rewards: for a milestone, a rank bracket or a scavenge quest.
class PvpRewardInfoItem : public Pooled<PvpRewardInfoItem> {
public:
    static constexpr int POOL_SIZE = 1;
    static constexpr float HEIGHT = 130;

    Label* rankNameText = nullptr;
    Image* pointsIcon = nullptr;

    /// False, with the row unchanged, when the reward record is malformed.
    bool SetData(bool bProgressionReward, int tier, int currentBattlePoints, std::string_view data);
    void SetScavengeEventData(int index, int questIndex, int rewardID, int rewardQty, int rewardCounter);
    /// The slots are numbered from 1. A code of 0 or less hides one.
    void SetReward(int rewardIndex, int rewardID, int qty, int counter);

private:
    struct Slot {
        Object* object = nullptr;
        HeroBadge badge;
        Label* qty = nullptr;
        Label* kind = nullptr;
    };

    void Build() override;
    void SetReached(bool bReached);
    void SetRewards(const RewardRecord& record);

    Label* pointsReqText = nullptr;
    Object* checkMark = nullptr;
    std::array<Slot, RewardRecord::MAX_REWARDS> slots_;
};

}  // namespace ember
