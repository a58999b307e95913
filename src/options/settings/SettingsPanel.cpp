/*
 * Shows the player's settings, flips them on a tap, and uploads the save on request. The panel
 * keeps no copy of a setting: a toggle reads the current value from GameDataScript or MainThread,
 * stores its opposite there, and then has UpdateSettingsCheckboxes redraw the switches from what
 * is stored. An upload runs from SyncToCloudSave to EndUpload, whichever way it turns out, with
 * bSavingToCloud holding off a second one in the meantime.
 */
#include "options/settings/SettingsPanel.h"

#include "core/MainThread.h"
#include "core/ServerReply.h"
#include "ui/AssetManager.h"
#include "ui/BGMManager.h"

namespace ember {

void SettingsPanel::Checkbox::Set(bool bOn) const {
    // Both are set each time, so exactly one shows, whatever showed before.
    on->SetActive(bOn);
    off->SetActive(!bOn);
}

void SettingsPanel::Start() {
    versionText->text = std::string("Ver. ") + MainThread::VERSION;
    // Without a name the label keeps the text it was built with.
    if (const auto& name = MainThread::GetInstance().GetSocialUserName()) socialUsernameText->text = *name;
}

void SettingsPanel::ShowUI() {
    // The settings can be changed from outside through the public setters, so the switches are
    // read afresh each time the panel opens.
    UpdateSettingsCheckboxes();
    SlideListIn();
}

void SettingsPanel::UpdateSettingsCheckboxes() {
    const MainThread& game = MainThread::GetInstance();
    checkboxMusic.Set(GameDataScript::BGM_ENABLED);
    checkboxSfx.Set(GameDataScript::SFX_ENABLED);
    checkboxPerksUnlockedNotifications.Set(game.IsPerksUnlockedNotificationsEnabled());
    checkboxNewSurvivorNotifications.Set(game.IsNewSurvivorNotificationsEnabled());
    checkboxSkipAllAds.Set(game.IsSkipAllAdsEnabled());
}

void SettingsPanel::SetPerksUnlockedNotifications(bool bEnabled) {
    MainThread::GetInstance().SetPerksUnlockedNotificationsEnabled(bEnabled);
    // Redraws all the switches, not just this one, which keeps the setters free of any knowledge
    // of the markers.
    UpdateSettingsCheckboxes();
}

void SettingsPanel::SetNewSurvivorNotifications(bool bEnabled) {
    MainThread::GetInstance().SetNewSurvivorNotificationsEnabled(bEnabled);
    UpdateSettingsCheckboxes();
}

void SettingsPanel::SetSkipAllAds(bool bEnabled) {
    MainThread::GetInstance().SetSkipAllAdsEnabled(bEnabled);
    UpdateSettingsCheckboxes();
}

void SettingsPanel::OnToggleMusic() {
    AssetManager::PlayClickAltSFX();
    GameDataScript::GetInstance().SetBGMEnabled(!*GameDataScript::BGM_ENABLED);
    UpdateSettingsCheckboxes();
    // Read after the change above, so this is the new state: music that was just switched on
    // starts, and music that was just switched off stops.
    if (*GameDataScript::BGM_ENABLED) {
        BGMManager::GetInstance().Play();
    } else {
        BGMManager::GetInstance().Stop();
    }
}

void SettingsPanel::OnToggleSFX() {
    GameDataScript::GetInstance().SetSFXEnabled(!*GameDataScript::SFX_ENABLED);
    UpdateSettingsCheckboxes();
    // Last, so that it is heard only when the effects come on.
    AssetManager::PlayClickAltSFX();
}

void SettingsPanel::OnTogglePerksUnlockedNotifications() {
    AssetManager::PlayClickAltSFX();
    SetPerksUnlockedNotifications(!MainThread::GetInstance().IsPerksUnlockedNotificationsEnabled());
}

void SettingsPanel::OnToggleNewSurvivorNotifications() {
    AssetManager::PlayClickAltSFX();
    SetNewSurvivorNotifications(!MainThread::GetInstance().IsNewSurvivorNotificationsEnabled());
}

void SettingsPanel::OnToggleSkipAllAds() {
    AssetManager::PlayClickAltSFX();
    SetSkipAllAds(!MainThread::GetInstance().IsSkipAllAdsEnabled());
}

void SettingsPanel::SyncToCloudSave() {
    // Tests and sets the flag in one step. Further taps return here until EndUpload clears it.
    if (std::exchange(bSavingToCloud, true)) return;
    const bool bSent = MainThread::GetInstance().SaveAutosave(
        false, Bind(this, &SettingsPanel::OnCloudSaveSuccess), Bind(this, &SettingsPanel::OnCloudSaveFail));
    AssetManager::PlayClickSFX();
    // When nothing was sent there is no reply to wait for, so the failure is reported from here.
    // Otherwise the flag would stay set and the button would do nothing from then on.
    if (!bSent) OnCloudSaveFail("");
}

void SettingsPanel::OnCloudSaveSuccess(const std::string& text) {
    // A reply that arrived may still be a refusal, which ends like a failed upload.
    if (!ServerReply(text).IsAccepted()) return OnCloudSaveFail(text);
    EndUpload("startQuestPhoto", "UPLOADING SAVE SUCCESSFUL",
              "Your save file has been backed up in the cloud.");
}

void SettingsPanel::OnCloudSaveFail(const std::string& /*text*/) {
    // The player gets the same advice whatever the reply said, so the text goes unused.
    EndUpload("failQuestPhoto", "UPLOADING HAS FAILED",
              "Please make sure your internet is working properly. Otherwise, please try again later.");
}

void SettingsPanel::EndUpload(Sprite picture, std::string subtitle, std::string desc) {
    MainThread::ShowNotificationPopup({.type = NotificationData::TYPE_DEFAULT,
                                       .title = "UPLOADING TO CLOUD",
                                       .icon = "iconSuccess",
                                       .portait = std::move(picture),
                                       .subtitle = std::move(subtitle),
                                       .description = std::move(desc)},
                                      GetObject());
    // The only place that clears the flag, so every way out of an upload has to pass through here.
    bSavingToCloud = false;
}

}  // namespace ember
