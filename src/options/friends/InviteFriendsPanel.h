#pragma once

#include "options/friends/FriendsPanel.h"

namespace ember {

/// Shows the player's friend code, and adds a friend by theirs.
class InviteFriendsPanel : public FriendsPanel {
public:
    explicit InviteFriendsPanel(MoreOptionsPanel& hub) : FriendsPanel(hub, "friends.php") {}

    void OnAddFriend();
    void OnGoToFriendsList();

private:
    void Build() override;
    void OnInitializeSuccess(const ServerReply& reply) override { ShowCodeAndTotal(reply); }
    void OnAddFriendSuccess(const ServerReply& reply);
    void ShowCodeAndTotal(const ServerReply& reply);

    Label* friendCodeText = nullptr;
    InputField* enterFriendCodeInput = nullptr;
    bool bSubmitting = false;
};

}  // namespace ember
