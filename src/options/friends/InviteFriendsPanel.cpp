/*
 * Adds a friend by code and shows the player's own code and total. The panel's first load and a
 * successful add both feed ShowCodeAndTotal, which reads "fc" and "q", so both replies need those
 * fields. OnAddFriend checks the input locally before it sends anything to friends.php.
 */
#include "options/friends/InviteFriendsPanel.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/protocol/Accounts.h"
#include "options/MoreOptionsPanel.h"
#include "options/ServerText.h"
#include "platform/Strings.h"
#include "platform/widgets/RichText.h"
#include "ui/popups/BasicPopupScript.h"

namespace ember {
namespace {

void OnAddFriendError(const RequestFailure& failure) {
    ServerRequest::Notice notice;
    // Other kinds of failure keep the default notice. The braces read notice.title before the
    // assignment replaces it, so an HTTP error keeps the default title too.
    if (failure.kind == RequestFailure::Kind::Refused)
        notice = {failure.bHttpError ? notice.title : "INVITE ERROR", "THERE WAS AN ERROR", failure.error};
    MainThread::GetInstance().ShowError(notice.title, notice.subtitle, notice.text);
}

}  // namespace

void InviteFriendsPanel::ShowCodeAndTotal(const ServerReply& reply) {
    friendCodeText->text = reply.Text("fc");
    ShowTotal(reply.Text("q"));
}

void InviteFriendsPanel::OnAddFriend() {
    const std::string_view code = Trim(enterFriendCodeInput->GetText());
    if (bSubmitting || code.empty()) return;
    // The code is already trimmed, so spaces around a pasted code do not count towards its length.
    // An empty field returned silently above; a wrong length gets a message and sends no request.
    if (Utf8Length(code) != protocol::FRIEND_CODE_LENGTH) {
        return MainThread::GetInstance().ShowError(
            "INVITE ERROR", "INVALID FRIEND CODE",
            "The friend code you have entered is invalid. Please double check the code and try again.");
    }
    ServerRequest(this, "friends.php")
        .Param("fc", ToLower(code))
        .Guard(bSubmitting)
        .Overlay()
        .ReadErrorBody()
        .Silent()
        .OnFailure(OnAddFriendError)
        .Send([this](const ServerReply& reply) { OnAddFriendSuccess(reply); });
}

void InviteFriendsPanel::OnAddFriendSuccess(const ServerReply& reply) {
    ShowCodeAndTotal(reply);
    AssetManager::PlayAchievementSFX();
    // The name is escaped last, after the case change, so a "<" in it cannot act as markup in the
    // popup.
    BasicPopupScript::Tell(
        GetObject(),
        {.title = "ADDED NEW FRIEND",
         .icon = "iconBooster",
         .portrait = "startQuestPhoto",
         .subtitle = "BEFRIENDED " + EscapeTags(OnOneLine(ToUpper(reply.Text("u")))),
         .desc = "Invite more friends and increase your <color=#99FF99>FRIEND POINTS</color> per collect!"});
}

void InviteFriendsPanel::OnGoToFriendsList() {
    HideUI();
    moreOptionsPanel->OnShowFriendsList();
}

}  // namespace ember
