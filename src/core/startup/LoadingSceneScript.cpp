#include "core/startup/LoadingSceneScript.h"

#include "core/MainThread.h"
#include "core/ServerReply.h"
#include "core/save/StoredKeys.h"
#include "core/startup/Tips.h"
#include "data/MathLibrary.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/services/Device.h"
#include "ui/TweenHandler.h"
#include "ui/popups/BasicConfirmPopupScript.h"
#include "ui/popups/BasicPopupScript.h"

namespace ember {
namespace {

// In seconds.
constexpr float CHECK_DELAY = 3;
constexpr float CHECK_PATIENCE = 20;
constexpr float TIP_DURATION = 10;
constexpr float TIP_FADE = 1;

/// The account check's answer: "id;token;;has a cloud save;required version".
struct CheckReply {
    std::string accountID;
    std::string token;
    bool bHasCloudSave = false;
    int requiredVersion = 0;

    /// Other text before the fields, such as a warning, would pass for the account id: it is refused, and
    /// the next start asks again.
    static std::optional<CheckReply> Parse(std::string_view text) {
        const std::vector<std::string> fields = Split(ServerReply::Unwrap(text), ';');
        if (fields.size() < 5) return std::nullopt;
        const auto id = ParseInt(fields[0]);
        const auto cloudSave = ParseInt(fields[3]);
        const auto version = ParseInt(fields[4]);
        if (!id || *id <= 0 || !cloudSave || !version) return std::nullopt;
        return CheckReply{fields[0], fields[1], *cloudSave > 0, *version};
    }
};

Device& GetDevice() {
    return Engine::Current().GetServices().device;
}

}  // namespace

std::string LoadingSceneScript::GetRandomTip() {
    return TIPS[static_cast<std::size_t>(MathLibrary::Randomize(0, static_cast<int>(TIPS.size()) - 1))];
}

void LoadingSceneScript::Start() {
    RandomizeTip();
    versionText->text = std::string("Ver. ") + MainThread::VERSION;
    Invoke(CHECK_DELAY, [this] { Initialize(); });
}

void LoadingSceneScript::RandomizeTip() {
    tipTweenHandler->SetAlpha(0);
    tipTweenHandler->SetTargetAlpha(1, TIP_FADE);
    tipText->text = GetRandomTip();
    Invoke(TIP_DURATION, [this] { RandomizeTip(); });
}

void LoadingSceneScript::Initialize() {
    CheckCloud();
    Invoke(CHECK_PATIENCE, [this] { AbortLoad(); });
}

void LoadingSceneScript::CheckCloud() {
    GameDataScript::GetInstance().GET(
        GameDataScript::UrlOf("check.php"),
        {{"uid", GetDevice().Identifier()}, {"p", std::to_string(PLATFORM_ANDROID)}},
        Bind(this, &LoadingSceneScript::OnCheckSuccess), Bind(this, &LoadingSceneScript::OnCheckFail));
}

void LoadingSceneScript::AbortLoad() {
    // A device that has never had an account waits for the request's own time-out.
    if (!GameDataScript::GetInstance().HasAccount()) return;
    bAborted = true;
    LoadRoom();
}

void LoadingSceneScript::OnCheckFail(const std::string& /*text*/) {
    if (!bAborted) LoadRoom();
}

void LoadingSceneScript::OnCheckSuccess(const std::string& text) {
    if (bAborted) return;
    CancelInvoke();
    const auto reply = CheckReply::Parse(text);
    if (!reply) return LoadRoom();

    GameDataScript& data = GameDataScript::GetInstance();
    data.SetPData(GameDataScript::ID_KEY, reply->accountID);
    data.SetPData(GameDataScript::TOKEN_KEY, reply->token);
    data.Save();

    if (reply->requiredVersion > MainThread::VERSION_TAG) return RequireNewVersion();
    if (data.GetPData(GameDataScript::LOAD_AUTOSAVE_KEY)) {
        if (reply->bHasCloudSave) return LoadAutoSave();
        // With no cloud save there is nothing to restore, nor anything for the backups to wait for.
        data.SetPData(GameDataScript::LOAD_AUTOSAVE_KEY, "");
        data.Save();
    }
    if (reply->bHasCloudSave && !data.GetPData(StoredKeys::PROGRESS_KEY)) return OfferRestore();
    LoadRoom();
}

void LoadingSceneScript::RequireNewVersion() {
    loadingCaption->SetActive(false);
    tipText->SetActive(false);
    BasicPopupScript::Tell(
        GetObject(),
        {"NEW VERSION REQUIRED!", "iconSuccess", "startQuestPhoto", "NEW FEATURES AND UPDATES",
         "We've been working hard to bring you new features and updates. So please download the new "
         "version!"},
        OnDownloadNewVersion);
}

void LoadingSceneScript::OnDownloadNewVersion() {
    GetDevice().OpenUrl(GameDataScript::STORE_PAGE_URL);
}

void LoadingSceneScript::OfferRestore() {
    const double savedOn =
        GameDataScript::GetInstance().GetLastBackupTime().value_or(MathLibrary::GetNowInSeconds());
    BasicConfirmPopupScript::Ask(
        GetObject(),
        {"EXISTING SAVE FOUND!", "iconSuccess", "startQuestPhoto",
         "FILE " + MathLibrary::ConvertSecondsToDateTime(savedOn).ToText() + " PST",
         "Would you like to restore this save file, or start with a fresh new game?"},
        {"RESTORE", Bind(this, &LoadingSceneScript::LoadAutoSave)},
        {"NEW GAME", Bind(this, &LoadingSceneScript::LoadRoom)});
}

void LoadingSceneScript::LoadAutoSave() {
    CancelInvoke();
    // The restore stays pending until it succeeds: a failed one boots the old game, holds its backups off
    // the cloud save, and is tried again at the next start.
    GameDataScript& data = GameDataScript::GetInstance();
    if (!data.GetPData(GameDataScript::LOAD_AUTOSAVE_KEY)) {
        data.SetPData(GameDataScript::LOAD_AUTOSAVE_KEY, "1");
        data.Save();
    }
    MainThread::GetInstance().LoadAutosave(Bind(this, &LoadingSceneScript::LoadRoom));
}

void LoadingSceneScript::LoadRoom() {
    CancelInvoke();
    MainThread::GetInstance().Initialize();
    MainThread::GetInstance().GoToRoom();
}

}  // namespace ember
