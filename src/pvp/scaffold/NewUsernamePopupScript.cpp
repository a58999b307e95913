/*
 * Keeps the callback given to Show and hands it on only when the typed nickname passes the length
 * check; otherwise an error appears and the popup is not closed.
 */
#include "pvp/scaffold/NewUsernamePopupScript.h"

#include "core/MainThread.h"
#include "data/protocol/Accounts.h"
#include "platform/widgets/InputField.h"

namespace ember {

void NewUsernamePopupScript::Show(Callback onAccepted) {
    onAccepted_ = std::move(onAccepted);
    Open();
}

void NewUsernamePopupScript::OnValidateUsername() {
    if (protocol::HasNicknameLength(usernameInput->GetText())) return Close(onAccepted_);
    MainThread::GetInstance().ShowError(
        "UNABLE TO JOIN", "UNABLE TO JOIN TOURNAMENT",
        "The nickname is too short. Please pick a name within 4-12 characters long.");
}

}  // namespace ember
