#include "core/MainThread.h"
#include "core/ServerReply.h"
#include "core/save/StoredKeys.h"
#include "core/save/WaitingReceipts.h"
#include "data/MathLibrary.h"
#include "platform/Numbers.h"

namespace ember {
namespace {

bool IsBackupDue(const GameDataScript& data) {
    const auto lastBackup = data.GetLastBackupTime();
    return !lastBackup || MathLibrary::GetNowInSeconds() - *lastBackup >= MainThread::AUTOSAVE_FREQUENCY;
}

}  // namespace

Json MainThread::Serialize() const {
    return StoredKeys::MakeDocument(*this);
}

bool MainThread::SaveAutosave(bool bCheckDelay, WebRequestCallbackDelegate onSuccess,
                              WebRequestCallbackDelegate onFail) {
    GameDataScript& data = GameDataScript::GetInstance();
    if (bTutorialMode || !data.HasAccount()) return false;
    // The cloud save that is waiting to be restored must not be replaced by the game that it will replace,
    // not even at the player's request.
    if (onLoadAutosaveCallback || data.GetPData(GameDataScript::LOAD_AUTOSAVE_KEY)) return false;
    if (bCheckDelay && !IsBackupDue(data)) return false;
    if (!onSuccess) onSuccess = Bind(this, &MainThread::SaveAutosaveComplete);

    Url::Parameters parameters = data.AccountParameters();
    parameters.emplace_back("d", Serialize().ToString());
    data.GET(GameDataScript::UrlOf("save.php"), parameters, std::move(onSuccess), std::move(onFail));
    return true;
}

void MainThread::SaveAutosaveComplete(const std::string& text) {
    if (!ServerReply(text).IsAccepted()) return;
    GameDataScript::GetInstance().SetPData(GameDataScript::LAST_AUTOSAVE_KEY,
                                           NumberText(MathLibrary::GetNowInSeconds()));
}

void MainThread::LoadAutosave(OnLoadAutosaveCallback onDone) {
    onLoadAutosaveCallback = std::move(onDone);
    GameDataScript& data = GameDataScript::GetInstance();
    if (!data.HasAccount()) return FinishLoadAutosave();
    data.GET(GameDataScript::UrlOf("load.php"), data.AccountParameters(),
             Bind(this, &MainThread::OnLoadAutosave), Bind(this, &MainThread::OnFailLoadAutosave));
}

void MainThread::OnLoadAutosave(const std::string& text) {
    const ServerReply reply(text);
    if (!reply.IsAccepted() || !StoredKeys::IsDocument(reply.Root())) return OnFailLoadAutosave(text);

    // A purchase that was paid for on this device outlasts the game that is replaced.
    GameDataScript& data = GameDataScript::GetInstance();
    if (const auto receipt = data.GetPData(StoredKeys::RECEIPT_KEY)) WaitingReceipts::Add(*receipt);

    // One flush, so that the storage never holds the blank game between the old one and the restored.
    StartNewGame();
    StoredKeys::WriteDocument(reply.Root());
    data.SetPData(GameDataScript::LOAD_AUTOSAVE_KEY, "");
    data.Save();
    FinishLoadAutosave();
}

void MainThread::OnFailLoadAutosave(const std::string& /*text*/) {
    FinishLoadAutosave();
}

void MainThread::FinishLoadAutosave() {
    if (const auto onDone = std::exchange(onLoadAutosaveCallback, nullptr)) onDone();
}

}  // namespace ember
