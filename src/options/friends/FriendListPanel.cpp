/*
 * Turns the server's reply into the rows of the friends list and leads across to the invitations.
 */
#include "options/friends/FriendListPanel.h"

#include "core/ServerReply.h"
#include "options/MoreOptionsPanel.h"
#include "options/ServerText.h"
#include "platform/Strings.h"

namespace ember {

void FriendListPanel::OnInitializeSuccess(const ServerReply& reply) {
    // The entries are keyed r0, r1 and so on, so a count of 3 reads r0 to r2.
    const int count = static_cast<int>(reply.Root().Count());
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(OnOneLine(ToUpper(reply.Text("r" + std::to_string(i)))));
    ShowTotal(std::to_string(count));
    FitList(names);
}

void FriendListPanel::OnGoToInviteFriends() {
    HideUI();
    moreOptionsPanel->OnShowInviteFriends();
}

}  // namespace ember
