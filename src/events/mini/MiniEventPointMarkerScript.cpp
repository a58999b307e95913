/*
 * Fills a milestone marker from its reward record and switches its check mark. The record is split
 * at ':' and its second field again at '#'.
 */
#include "events/mini/MiniEventPointMarkerScript.h"

#include "data/RecordFields.h"
#include "events/mini/MiniEventKind.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "pvp/lists/RewardRecord.h"

namespace ember {

void MiniEventPointMarkerScript::SetData(int miniEventID, std::string_view rewardData) {
    RecordFields record(rewardData, ':');
    record.Text();  // the points, which are the same in every mini event
    // Fields are read in order, which is why the points had to be taken first. From "500:3#20"
    // this yields code 3 and quantity 20.
    RecordFields reward(record.Text(), '#');
    const int code = reward.Int();
    const int quantity = reward.Int();
    SetActive(!reward.IsBroken());
    SetReward(miniEventID, code, quantity);
}

void MiniEventPointMarkerScript::SetReward(int miniEventID, int rewardID, int qty) {
    const bool bCurrency = rewardID >= protocol::REWARD_FP && rewardID <= protocol::REWARD_GEMS;
    if (bCurrency) {
        reward_.ShowReward(rewardID, 0);
        rewardName_->text = KindOfReward(rewardID);
    }
    qtyText->text = "x" + std::to_string(qty);
    // The kind follows from the event's ID: with five kinds, ID 12 gives type 2.
    pointsIcon->sprite = MiniEventKind::Of(miniEventID % protocol::MINI_EVENT_KINDS).pointsIcon;
}

void MiniEventPointMarkerScript::SetIsRedeemed(bool bRedeemed) {
    checkMark->SetActive(bRedeemed);
}

}  // namespace ember
