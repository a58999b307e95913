#include "options/friends/FriendListPanel.h"

#include "core/ServerReply.h"
#include "options/MoreOptionsPanel.h"
#include "options/ServerText.h"
#include "platform/Strings.h"

namespace ember {
namespace {

/// All names share one label, so one that took more than its line would shrink the others.
std::string LineOf(const std::string& nickname) {
    return Abridged(ToUpper(nickname), FriendsPanel::LONGEST_NAME) + "\n";
}

}  // namespace

void FriendListPanel::OnInitializeSuccess(const ServerReply& reply) {
    const int count = static_cast<int>(reply.Root().Count());
    std::string names;
    for (int i = 0; i < count; ++i) names += LineOf(reply.Text("r" + std::to_string(i)));
    friendUsernamesText->text = std::move(names);
    ShowTotal(std::to_string(count));
    FitList(count);
}

void FriendListPanel::OnGoToInviteFriends() {
    HideUI();
    moreOptionsPanel->OnShowInviteFriends();
}

}  // namespace ember
