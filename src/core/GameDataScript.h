#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "platform/PerRun.h"
#include "platform/Url.h"
#include "platform/scene/Persistent.h"
#include "platform/services/Settings.h"
#include "ui/SoundSwitches.h"

namespace ember {

/// The game's door to the device: stored settings, the server, the sound switches and the mail client.
/// Screens send their requests through ServerRequest, which is built on GET.
class GameDataScript final : public Persistent<GameDataScript> {
public:
    using WebRequestCallbackDelegate = std::function<void(const std::string& text)>;
    using OnLoadCallbackDelegate = std::function<void()>;

    // The keys that belong to this device, and never travel with a save.
    static constexpr const char* SFX_KEY = "_sfx";
    static constexpr const char* BGM_KEY = "_bgm";
    static constexpr const char* ID_KEY = "_id";
    static constexpr const char* TOKEN_KEY = "_token";
    static constexpr const char* LOAD_AUTOSAVE_KEY = "_loadAutosave";
    static constexpr const char* LAST_AUTOSAVE_KEY = "_lastUpdatedAutosave";
    static constexpr const char* WAITING_RECEIPTS_KEY = "_waitingReceipts";
    static constexpr const char* WAITING_VALUES_KEY = "_waitingValues";

    static constexpr const char* STORE_PAGE_URL = "market://details?id=com.orvane.emho";

    static constexpr PerRun<bool>& SFX_ENABLED = SoundSwitches::SFX_ENABLED;
    static constexpr PerRun<bool>& BGM_ENABLED = SoundSwitches::BGM_ENABLED;
    static inline PerRun<bool> HAS_WEB_GL_LOCAL_STORAGE{false};
    static inline PerRun<Json> GAME_DATA{Json::Object()};

    /// None when the key is absent or its value is blank.
    std::optional<std::string> GetPData(const std::string& key) const;
    /// Whether GetPData would give this very text.
    bool HoldsPData(const std::string& key, std::string_view text) const;
    void SetPData(const std::string& key, std::optional<std::string> value);
    /// Makes everything set so far outlive the run, all or nothing.
    void Save();
    /// Sets a copy of the stored settings aside, before anything in them is given up.
    void KeepCopy();
    /// What kept the last save from the disk.
    SaveTrouble GetSaveTrouble() const;

    /// HOST_URL, the server's base address, followed by an endpoint such as "check.php".
    static std::string UrlOf(std::string_view endpoint);
    bool HasAccount() const { return GetPData(ID_KEY).has_value(); }
    /// The game time of this device's last hourly backup.
    std::optional<double> GetLastBackupTime() const;
    /// `id` and `t`, which open every request but the account check.
    Url::Parameters AccountParameters() const;

    /// One of the callbacks, which may be empty, gets the reply's text in a later frame.
    void GET(const std::string& url, const Url::Parameters& getVars,
             WebRequestCallbackDelegate successCallback, WebRequestCallbackDelegate failCallback);
    void POST(const std::string& url, const Url::Parameters& postVars,
              WebRequestCallbackDelegate successCallback, WebRequestCallbackDelegate failCallback);

    void SetSFXEnabled(bool bEnabled);
    void SetBGMEnabled(bool bEnabled);
    void PlaySFX(const std::string& clip);

    void SendEmail(const std::string& email, std::string_view subject, std::string_view body);
    /// Escapes a text for a mail address, where a blank is "%20".
    static std::string EsapeURL(std::string_view text);

    // Storage in a hosting web page. The page answers by calling InitLocalStorage and LoadData.
    void CheckLocalStorage(OnLoadCallbackDelegate onSuccess, OnLoadCallbackDelegate onFail);
    void InitLocalStorage(std::string_view answer);
    void LoadWebGLLocalStorage(OnLoadCallbackDelegate onLoad);
    void LoadData(std::string_view text);
    void SaveWebGLLocalStorage();

private:
    void Awake() override;
    void SetSwitch(PerRun<bool>& bSwitch, const char* key, bool bEnabled);

    OnLoadCallbackDelegate onLoadCallback;
    OnLoadCallbackDelegate onCheckLocalStorageSuccess;
    OnLoadCallbackDelegate onCheckLocalStorageFail;
};

}  // namespace ember
