#include "core/MainThread.h"
#include "core/ServerReply.h"
#include "core/save/StoredKeys.h"
#include "core/save/WaitingReceipts.h"
#include "data/MathLibrary.h"
#include "platform/Numbers.h"
#include "platform/services/HttpClient.h"

namespace ember {
namespace {

// In seconds. The HTTP client answers every request within its time-out; a backup that has waited for twice
// that is taken as lost, so that the backups never stop for the rest of the run.
constexpr double BACKUP_PATIENCE = 2.0 * HttpClient::TIMEOUT_SECONDS;

bool IsBackupDue(const GameDataScript& data) {
    const auto lastBackup = data.GetLastBackupTime();
    return !lastBackup || MathLibrary::GetNowInSeconds() - *lastBackup >= MainThread::AUTOSAVE_FREQUENCY;
}

bool IsUnderWay(const std::optional<double>& sentAt) {
    if (!sentAt) return false;
    const double waited = MathLibrary::GetNowInSeconds() - *sentAt;
    return waited >= 0 && waited < BACKUP_PATIENCE;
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
    // Every save tries the backup and several saves can come in one frame, but each backup is the whole game:
    // one at a time.
    if (bCheckDelay && (IsUnderWay(backupSentAt_) || !IsBackupDue(data))) return false;
    if (!onSuccess) onSuccess = Bind(this, &MainThread::SaveAutosaveComplete);

    // Only the answer to the latest backup ends the wait: an older one can come late.
    const unsigned backup = ++backupsSent_;
    backupSentAt_ = MathLibrary::GetNowInSeconds();
    const auto answered = [this, backup](WebRequestCallbackDelegate then) {
        return Bind(this, [this, backup, then = std::move(then)](const std::string& text) {
            if (backup == backupsSent_) backupSentAt_.reset();
            if (then) then(text);
        });
    };
    Url::Parameters parameters = data.AccountParameters();
    parameters.emplace_back("d", Serialize().ToString());
    data.GET(GameDataScript::UrlOf("save.php"), parameters, answered(std::move(onSuccess)),
             answered(std::move(onFail)));
    return true;
}

// Whatever the answer holds: a backup that the server refuses would only be refused again at every tick.
void MainThread::SaveAutosaveComplete(const std::string& /*text*/) {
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
    const ServerReply reply(text, StoredKeys::IsSavedGame);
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
