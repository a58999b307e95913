#include "events/mini/MiniEventPointMarkerScript.h"

#include "events/mini/MiniEventKind.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "pvp/lists/RewardRecord.h"

namespace ember {

void MiniEventPointMarkerScript::SetData(int miniEventID, std::string_view rewardData) {
    const auto record = RewardRecord::Parse(rewardData);
    SetActive(record.has_value());
    if (record) SetReward(miniEventID, record->rewards[0].code, record->rewards[0].quantity);
}

void MiniEventPointMarkerScript::SetReward(int miniEventID, int rewardID, int qty) {
    const bool bCurrency = rewardID >= protocol::REWARD_FP && rewardID <= protocol::REWARD_GEMS;
    if (bCurrency) reward_.ShowReward(rewardID, 0);
    qtyText->text = "x" + std::to_string(qty);
    pointsIcon->sprite = MiniEventKind::Of(miniEventID % protocol::MINI_EVENT_KINDS).pointsIcon;
}

void MiniEventPointMarkerScript::SetIsRedeemed(bool bRedeemed) {
    checkMark->SetActive(bRedeemed);
}

}  // namespace ember
