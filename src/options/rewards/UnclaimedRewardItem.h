/*
 * One inbox row, which shows a record and passes a claim for it on to the panel that took the row
 * from the pool.
 */
#pragma once

#include "heroes/HeroBadge.h"
#include "options/rewards/InboxRecord.h"
#include "ui/Pooled.h"

namespace ember {

class UnclaimedRewardPanel;

/// A row of the inbox.
class UnclaimedRewardItem : public Pooled<UnclaimedRewardItem> {
public:
    static constexpr int POOL_SIZE = 1;

    // Set by the panel whenever it takes a row; OnClaim does nothing while it is empty.
    Handle<UnclaimedRewardPanel> unclaimedRewardPanel;

    void SetData(InboxRecord record);
    void OnClaim();

private:
    void Build() override;
    void ShowUnknownReward();

    // The row's own copy, which OnClaim hands to the panel.
    InboxRecord record_;
    HeroBadge badge_;
    Label* itemName = nullptr;
    Label* itemDesc = nullptr;
    Label* qtyText = nullptr;
    Label* dateReceivedText = nullptr;
};

}  // namespace ember
