/*
 * Carries the game's traffic with the outside: stored settings, web requests, mail and the storage
 * of a hosting page. Settings are changed in memory by SetPData and reach the disk with Save. Web
 * replies come later through callbacks. The page's storage is a chain: CheckLocalStorage asks,
 * InitLocalStorage takes the answer and asks for the data, and LoadData keeps it in GAME_DATA and
 * tells the caller.
 */
#include "core/GameDataScript.h"

#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/services/Device.h"
#include "platform/services/HostPage.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Settings.h"

namespace ember {
namespace {

constexpr int FRAMES_PER_SECOND = 30;

const Services& Platform() {
    return Engine::Current().GetServices();
}

}  // namespace

void GameDataScript::Awake() {
    Platform().device.SetVSync(false);
    Platform().device.SetFrameRateCap(FRAMES_PER_SECOND);
    // The stored text is a mark for "off": with no text or a blank one the sound is on, and with
    // "0", or any other text, it is off.
    SFX_ENABLED = !GetPData(SFX_KEY);
    BGM_ENABLED = !GetPData(BGM_KEY);

    // The page's answers to CheckLocalStorage and LoadWebGLLocalStorage.
    HostPage& page = Platform().page;
    // Both functions are offered under this object's name, the same name that the calls hand to
    // the page, so the two must match.
    page.Offer(GetObject().name, "InitLocalStorage",
               Bind(this, [this](const std::string& answer) { InitLocalStorage(answer); }));
    page.Offer(GetObject().name, "LoadData", Bind(this, [this](const std::string& text) { LoadData(text); }));
}

std::optional<std::string> GameDataScript::GetPData(const std::string& key) const {
    auto value = Platform().settings.Get(key);
    // A blank value counts as absent, so storing "" works like clearing the key for whoever reads
    // it here.
    if (value && IsBlank(*value)) value.reset();
    return value;
}

bool GameDataScript::HoldsPData(const std::string& key, std::string_view text) const {
    // GetPData never gives a blank text, so asking for one is answered with false without a look
    // at the settings.
    return !IsBlank(text) && Platform().settings.Holds(key, text);
}

void GameDataScript::SetPData(const std::string& key, std::optional<std::string> value) {
    Platform().settings.Set(key, std::move(value));
}

void GameDataScript::Save() {
    Platform().settings.Flush();
}

void GameDataScript::KeepCopy() {
    Platform().settings.KeepCopy();
}

SaveTrouble GameDataScript::GetSaveTrouble() const {
    return Platform().settings.Trouble();
}

std::string GameDataScript::UrlOf(std::string_view endpoint) {
    return Platform().hostUrl + "/" + std::string(endpoint);
}

std::optional<double> GameDataScript::GetLastBackupTime() const {
    return ParseNumber(GetPData(LAST_AUTOSAVE_KEY).value_or(""));
}

Url::Parameters GameDataScript::AccountParameters() const {
    // Without an account both parameters are still sent, with empty values.
    return {{"id", GetPData(ID_KEY).value_or("")}, {"t", GetPData(TOKEN_KEY).value_or("")}};
}

void GameDataScript::GET(const std::string& url, const Url::Parameters& getVars,
                         WebRequestCallbackDelegate successCallback,
                         WebRequestCallbackDelegate failCallback) {
    // The callbacks are copied into the handler, because the reply comes after this call has
    // returned. A failure here passes on the body alone, while POST puts the error text in front
    // of it.
    Platform().http.Get(url + "?" + Url::BuildQuery(getVars), [=](const HttpResponse& response) {
        const auto& callback = response.IsOk() ? successCallback : failCallback;
        if (callback) callback(response.body);
    });
}

void GameDataScript::POST(const std::string& url, const Url::Parameters& postVars,
                          WebRequestCallbackDelegate successCallback,
                          WebRequestCallbackDelegate failCallback) {
    std::string form = Url::BuildQuery(postVars);
    // Drops a closing separator, so "a=1&" is sent as "a=1".
    if (form.ends_with('&')) form.pop_back();
    Platform().http.Post(url, std::move(form), [=](const HttpResponse& response) {
        if (response.IsOk()) {
            if (successCallback) successCallback(response.body);
        } else if (failCallback) {
            failCallback(response.error + " " + response.body);
        }
    });
}

void GameDataScript::SetSFXEnabled(bool bEnabled) {
    SetSwitch(SFX_ENABLED, SFX_KEY, bEnabled);
}

void GameDataScript::SetBGMEnabled(bool bEnabled) {
    SetSwitch(BGM_ENABLED, BGM_KEY, bEnabled);
}

void GameDataScript::SetSwitch(PerRun<bool>& bSwitch, const char* key, bool bEnabled) {
    // Written to match Awake: "" reads back as absent and so as on, "0" as off. The save follows
    // at once, so the choice outlives the run.
    SetPData(key, bEnabled ? "" : "0");
    bSwitch = bEnabled;
    Save();
}

void GameDataScript::PlaySFX(const std::string& clip) {
    SoundSwitches::PlaySFX(clip);
}

void GameDataScript::SendEmail(const std::string& email, std::string_view subject, std::string_view body) {
    Platform().device.OpenUrl("mailto:" + email + "?subject=" + EsapeURL(subject) +
                              "&body=" + EsapeURL(body));
}

std::string GameDataScript::EsapeURL(std::string_view text) {
    // In a mail link "+" stands for itself, so "a b", escaped as "a+b", has to become "a%20b".
    return ReplaceAll(Url::Escape(text), "+", "%20");
}

void GameDataScript::CheckLocalStorage(OnLoadCallbackDelegate onSuccess, OnLoadCallbackDelegate onFail) {
    // Only one pair of callbacks is held: a second check before the page answers replaces the
    // first one's.
    onCheckLocalStorageSuccess = std::move(onSuccess);
    onCheckLocalStorageFail = std::move(onFail);
    Platform().page.Call("checkLocalStorage", GetObject().name);
}

void GameDataScript::InitLocalStorage(std::string_view answer) {
    // "1" means that the page has storage; "0", a negative number or a text that is no number
    // means that it has none.
    HAS_WEB_GL_LOCAL_STORAGE = ParseInt(answer).value_or(0) > 0;
    if (HAS_WEB_GL_LOCAL_STORAGE) {
        // Success is reported only once the data has arrived, by way of LoadData, and not as soon
        // as storage is found.
        LoadWebGLLocalStorage(onCheckLocalStorageSuccess);
    } else if (onCheckLocalStorageFail) {
        onCheckLocalStorageFail();
    }
}

void GameDataScript::LoadWebGLLocalStorage(OnLoadCallbackDelegate onLoad) {
    onLoadCallback = std::move(onLoad);
    Platform().page.Call("getData", GetObject().name);
}

void GameDataScript::LoadData(std::string_view text) {
    // A text that does not parse as an object leaves GAME_DATA as it was, and the callback below
    // runs all the same.
    if (Json data = Json::ParseObject(text)) GAME_DATA = std::move(data);
    if (onLoadCallback) onLoadCallback();
}

void GameDataScript::SaveWebGLLocalStorage() {
    // Does nothing until InitLocalStorage has found storage. The whole of GAME_DATA is sent each
    // time.
    if (HAS_WEB_GL_LOCAL_STORAGE) Platform().page.Call("setData", GAME_DATA->ToString());
}

}  // namespace ember
