/*
 * Declares the settings panel, whose switches mirror values that are stored elsewhere. Build fills
 * in the pointers below, and Start, ShowUI and the toggles rely on them, so none of those may run
 * before it.
 */
#pragma once

#include <string>

#include "options/OptionsPanel.h"

namespace ember {

/// The sound and notice switches, and the button that backs the game up at once.
class SettingsPanel : public OptionsPanel {
public:
    using OptionsPanel::OptionsPanel;

    void ShowUI() override;

    // These three store the given value and redraw the switches; the matching OnToggle methods
    // call them with the opposite of the current value.
    void SetPerksUnlockedNotifications(bool bEnabled);
    void SetNewSurvivorNotifications(bool bEnabled);
    void SetSkipAllAds(bool bEnabled);

    void OnToggleMusic();
    void OnToggleSFX();
    void OnTogglePerksUnlockedNotifications();
    void OnToggleNewSurvivorNotifications();
    void OnToggleSkipAllAds();
    void SyncToCloudSave();

private:
    /// A switch's two markers, of which one shows.
    struct Checkbox {
        Object* on = nullptr;
        Object* off = nullptr;

        // Const because it changes the two objects, not the pointers to them.
        void Set(bool bOn) const;
    };

    void Build() override;
    Checkbox AddSwitch(const std::string& name, Sprite icon, std::string title, std::string blurb,
                       Action toggle);
    void Start() override;
    void UpdateSettingsCheckboxes();
    void OnCloudSaveSuccess(const std::string& text);
    // Also called directly, with an empty text, when no upload could be sent.
    void OnCloudSaveFail(const std::string& text);
    void EndUpload(Sprite picture, std::string subtitle, std::string desc);

    Checkbox checkboxMusic;
    Checkbox checkboxSfx;
    Checkbox checkboxPerksUnlockedNotifications;
    Checkbox checkboxNewSurvivorNotifications;
    Checkbox checkboxSkipAllAds;
    Label* versionText = nullptr;
    Label* socialUsernameText = nullptr;
    // True from the tap on the upload button until the result is shown.
    bool bSavingToCloud = false;
};

}  // namespace ember
