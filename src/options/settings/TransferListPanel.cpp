#include "options/settings/TransferListPanel.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "core/save/StoredKeys.h"
#include "data/protocol/Accounts.h"
#include "platform/Strings.h"
#include "ui/popups/BasicConfirmPopupScript.h"

namespace ember {

void TransferListPanel::Start() {
    const GameDataScript& data = GameDataScript::GetInstance();
    const std::string token = data.GetPData(GameDataScript::TOKEN_KEY).value_or("");
    if (token.size() < protocol::RETRIEVAL_CODE_LENGTH) return;
    retrievalCodeText->text = data.GetPData(GameDataScript::ID_KEY).value_or("") + ":" +
                              token.substr(0, protocol::RETRIEVAL_CODE_LENGTH);
}

ServerRequest TransferListPanel::RequestForTypedCode() const {
    return ServerRequest(this, "retrieve.php")
        .Param("rc", std::string(Trim(retrievalCodeInput->GetText())))
        .Overlay()
        .AcceptPlainText();
}

void TransferListPanel::OnVerify() {
    RequestForTypedCode()
        .EmptyNotice(
            {"INVALID CODE", "RETRIEVE CODE IS INVALID",
             "Unable to lookup this retrieve code. Please double-check if the code was typed in correctly."})
        .Send([this](const ServerReply&) { OnVerifySuccess(); });
}

void TransferListPanel::OnVerifySuccess() {
    BasicConfirmPopupScript::Ask(
        *GetObject().Parent(),
        {.title = "CODE IS VERIFIED",
         .icon = "iconMaterial",
         .portrait = "newRoomPhoto",
         .subtitle = "RETRIEVE THIS GAME FILE?",
         .desc = "Would you like to continue playing this save file? This will overwrite your current game."},
        {"RETRIEVE", Bind(this, &TransferListPanel::Retrieve)}, {"CANCEL", {}});
}

void TransferListPanel::Retrieve() {
    RequestForTypedCode().Param("c", "retrieve").Send(&TransferListPanel::OnRetrieveSuccess);
}

void TransferListPanel::OnRetrieveSuccess(const ServerReply& reply) {
    // The server has moved the retrieved game's balances to this account and says what they now come to,
    // while its cloud save holds those of its last upload: these are laid over the game that is read next.
    for (const char* key : {"g", "et", "st", "fp"}) {
        const std::optional<int> balance = reply[key].TryInt();
        if (!balance) break;
        StoredKeys::SetAtNextRead(key, std::to_string(*balance));
    }
    // The retrieved game is this account's cloud save from here on, so restoring that completes the move.
    MainThread::GetInstance().GoToLoadAutosaveScene();
}

}  // namespace ember
