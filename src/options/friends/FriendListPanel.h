#pragma once

#include <string>
#include <vector>

#include "options/friends/FriendsPanel.h"

namespace ember {

/// The nicknames of the player's friends.
class FriendListPanel : public FriendsPanel {
public:
    static constexpr float INTERVAL_Y = 32;
    static constexpr float SCROLL_PADDING = 500;

    explicit FriendListPanel(MoreOptionsPanel& hub) : FriendsPanel(hub, "friends_list.php") {}

    void OnGoToInviteFriends();

private:
    void Build() override;
    /// Each name has a label of its own on its row, so that one too wide for its row shrinks alone.
    void FitList(const std::vector<std::string>& names);
    void OnInitializeSuccess(const ServerReply& reply) override;

    /// The names, one a row.
    Object* friendUsernamesText = nullptr;
    /// The ruling behind the names.
    Object* lines_ = nullptr;
    Object* emptyNote_ = nullptr;
};

}  // namespace ember
