#pragma once

#include <string>

#include "options/OptionsPanel.h"

namespace ember {

class ServerReply;
class WalletBar;

/// What the friends list and the invitations share. Each asks the server once in a visit of the hub, and
/// goes back if that fails.
class FriendsPanel : public OptionsPanel {
public:
    void ShowUI() override;
    /// Leads to the recruitment screen if the player came from there.
    void OnBack() override;

protected:
    FriendsPanel(MoreOptionsPanel& hub, const char* endpoint) : OptionsPanel(hub), endpoint_(endpoint) {}

    /// The frame, with the balances, the count of friends and a button to the other panel.
    void BuildFriendsFrame(std::string title, std::string otherCaption, Sprite otherIcon, Action goToOther);
    virtual void OnInitializeSuccess(const ServerReply& reply) = 0;
    void ShowTotal(const std::string& count);

private:
    void Initialize();
    void PostInitialize();

    const char* endpoint_;
    WalletBar* wallet_ = nullptr;
    Label* totalFriendsText = nullptr;
    bool bInit = false;
};

}  // namespace ember
