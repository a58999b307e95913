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
    if (!MayBackUp()) return false;
    if (!onSuccess) onSuccess = Bind(this, &MainThread::SaveAutosaveComplete);
    // Two backups on their way at once could be stored in either order, the older last, so the player's
    // upload waits for the one on its way and then takes the game as it is by then.
    if (!bCheckDelay) waitingUploads_.push_back({std::move(onSuccess), std::move(onFail)});
    // Every save tries the backup and several saves can come in one frame, but each backup is the whole game:
    // one at a time.
    if (IsUnderWay(backupSentAt_)) return !bCheckDelay;
    if (!waitingUploads_.empty()) {
        SendWaitingUploads();
        return !bCheckDelay;
    }
    if (!IsBackupDue(GameDataScript::GetInstance())) return false;
    SendBackup(std::move(onSuccess), std::move(onFail));
    return true;
}

bool MainThread::MayBackUp() const {
    const GameDataScript& data = GameDataScript::GetInstance();
    if (bTutorialMode || !data.HasAccount()) return false;
    // The cloud save that is waiting to be restored must not be replaced by the game that it will replace,
    // not even at the player's request.
    return !onLoadAutosaveCallback && !data.GetPData(GameDataScript::LOAD_AUTOSAVE_KEY);
}

void MainThread::SendWaitingUploads() {
    std::vector<Upload> uploads = std::exchange(waitingUploads_, {});
    if (!MayBackUp()) {
        for (const Upload& upload : uploads) {
            if (upload.onFail) upload.onFail("");
        }
        return;
    }
    // One upload answers everyone who waited for it.
    const auto answer = [uploads](WebRequestCallbackDelegate Upload::*callback) {
        return [uploads, callback](const std::string& text) {
            for (const Upload& upload : uploads) {
                if (upload.*callback) (upload.*callback)(text);
            }
        };
    };
    SendBackup(answer(&Upload::onSuccess), answer(&Upload::onFail));
}

void MainThread::SendBackup(WebRequestCallbackDelegate onSuccess, WebRequestCallbackDelegate onFail) {
    // Only the answer to the latest backup ends the wait: an older one can come late.
    const unsigned backup = ++backupsSent_;
    backupSentAt_ = MathLibrary::GetNowInSeconds();
    const auto answered = [this, backup](WebRequestCallbackDelegate then) {
        return Bind(this, [this, backup, then = std::move(then)](const std::string& text) {
            const bool bLatest = backup == backupsSent_;
            if (bLatest) backupSentAt_.reset();
            if (then) then(text);
            if (bLatest && !waitingUploads_.empty()) SendWaitingUploads();
        });
    };
    GameDataScript& data = GameDataScript::GetInstance();
    Url::Parameters parameters = data.AccountParameters();
    parameters.emplace_back("d", Serialize().ToString());
    data.GET(GameDataScript::UrlOf("save.php"), parameters, answered(std::move(onSuccess)),
             answered(std::move(onFail)));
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
