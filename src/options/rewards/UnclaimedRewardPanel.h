#pragma once

#include <deque>
#include <vector>

#include "heroes/NewHeroPopup.h"
#include "options/OptionsPanel.h"
#include "options/rewards/InboxRecord.h"

namespace ember {

class ServerRequest;
class UnclaimedRewardItem;
class WalletBar;

/// The inbox: the rewards that the server holds for the player. The server credits currencies, which the
/// next list reports; heroes are credited here, as soon as their claim is confirmed.
class UnclaimedRewardPanel : public OptionsPanel {
public:
    static constexpr float ITEM_START_Y = -255;
    static constexpr float ITEM_INTERVAL_Y = 135;

    using OptionsPanel::OptionsPanel;

    /// The first time in a visit of the hub, the panel shows only once its list has come.
    void ShowUI() override;
    void Claim(const InboxRecord& record);
    void ClaimAll();

private:
    void Build() override;
    ServerRequest Request(const char* command);
    void GetUnclaimedRewardList();
    void GetUnclaimedRewardListSuccess(std::vector<InboxRecord> records);
    void SendClaim(ServerRequest request, const std::vector<InboxRecord>& claimed);
    void GetClaimSuccess(const std::vector<InboxRecord>& claimed, const std::vector<NewHeroData>& heroes);
    void FillList();
    void Show();
    void ShowNewHero();

    WalletBar* wallet_ = nullptr;
    Object* emptyNote_ = nullptr;
    PushButton* claimAllButton_ = nullptr;
    std::vector<InboxRecord> records_;
    std::vector<Handle<UnclaimedRewardItem>> items;
    /// Heroes that are credited and not yet shown.
    std::deque<NewHeroData> reveals_;
    bool bInit = false;
    bool bSubmitting = false;
};

}  // namespace ember
