/*
 * Builds the settings list and the panel for moving a save between devices. Heights in both lists
 * are counted downwards from the top and negated where a box is placed. AddSwitch stacks the
 * switches by counting what the list already holds, so the order of the calls in Build is the
 * order on the screen, while the info cards get their heights from fixed sums. The labels, markers
 * and the input field are kept in members for the panels' other methods.
 */
#include "options/InfoCard.h"
#include "options/settings/SettingsPanel.h"
#include "options/settings/TransferListPanel.h"

namespace ember {

using namespace theme;

namespace {

constexpr float FIRST_TOP = HEADER_HEIGHT + 12;
constexpr float SWITCH_HEIGHT = 116;
// 116 for the switch and 10 for the gap: each one starts 126 below the last.
constexpr float SWITCH_INTERVAL = SWITCH_HEIGHT + 10;

/// A track with its knob at one end (`side` is -1 or 1) and a word at the other.
Object* Marker(Object& row, const std::string& name, Tone tone, float side, std::string word) {
    // Both markers of a switch take this same place in the row, so one must be hidden whenever the
    // other shows; Checkbox::Set sees to that.
    Object& track = ButtonFace(row, name, {220, 0, 148, 68}, tone);
    // With side 1 the knob stands at 40 and the word at -28; with side -1 they trade sides, at -40
    // and 28.
    Dress(track.AddChild("knob", {side * 40, 2, 50, 48}), Surface::Blank)->color = side > 0 ? CREAM : MIST;
    Text(track, "caption", {side * -28, 2, 70, 40}, CAPTION.Sized(26), std::move(word));
    return &track;
}

}  // namespace

SettingsPanel::Checkbox SettingsPanel::AddSwitch(const std::string& name, Sprite icon, std::string title,
                                                 std::string blurb, Action toggle) {
    // The third switch finds two children and starts at FIRST_TOP + 252. Anything else added to
    // scrollCanvas before a switch would push that switch down by one place.
    const float top = FIRST_TOP + SWITCH_INTERVAL * static_cast<float>(scrollCanvas->Children().size());
    // A box is placed by its middle, hence the further half height.
    Object& row =
        Plate(*scrollCanvas, "switch", {0, -top - SWITCH_HEIGHT / 2, ROW_WIDTH, SWITCH_HEIGHT}, Surface::Row);
    // The whole row takes the tap, not just the marker.
    Tappable(row, std::move(toggle));
    Picture(Plate(row, "well", {-252, 0, 84, 84}, Surface::Well), "icon", {0, 0, 64, 64}, std::move(icon));
    Text(row, "title", Between(-196, 38, 136, 2), HEADING.Left(), std::move(title));
    Text(row, "blurb", Between(-196, -2, 136, -34), BODY.Sized(21).Colored(MIST).Left(), std::move(blurb));
    return {Marker(row, name + "On", Tone::Green, 1, "ON"), Marker(row, name + "Off", Tone::Dark, -1, "OFF")};
}

void SettingsPanel::Build() {
    BuildFrame("SETTINGS", {.footer = 68});
    checkboxMusic =
        AddSwitch("checkboxMusic", "iconMusic", "MUSIC", "Tunes for the campfire", HANDLER(OnToggleMusic));
    checkboxSfx = AddSwitch("checkboxSfx", "iconSound", "SOUND EFFECTS", "Taps, chimes and gunfire",
                            HANDLER(OnToggleSFX));
    checkboxPerksUnlockedNotifications =
        AddSwitch("checkboxPerksUnlockedNotifications", "iconLevelUp", "PERK NOTICES",
                  "When a survivor unlocks a perk", HANDLER(OnTogglePerksUnlockedNotifications));
    checkboxNewSurvivorNotifications =
        AddSwitch("checkboxNewSurvivorNotifications", "iconSurvivor", "SURVIVOR NOTICES",
                  "When someone joins your camp", HANDLER(OnToggleNewSurvivorNotifications));
    checkboxSkipAllAds = AddSwitch("checkboxSkipAllAds", "iconVideo", "SKIP ALL ADS",
                                   "No video offers before missions", HANDLER(OnToggleSkipAllAds));

    // The 5 is the number of switches above. It is not counted from the list, so it has to change
    // when a switch is added or removed, or the card will overlap the last one or leave a gap.
    Object& cloud = InfoCard{"iconCloud", "CLOUD SAVE",
                             "Your game is backed up once an hour. Upload it now before you move to another "
                             "device.",
                             124}
                        .AddTo(*scrollCanvas, FIRST_TOP + 5 * SWITCH_INTERVAL);
    TextButton(cloud, "uploadButton", {0, 6, InfoCard::INNER_WIDTH, 92}, Tone::Green, "UPLOAD SAVE NOW",
               HANDLER(SyncToCloudSave));

    const TextStyle small = STRONG.Colored(MIST).Plain();
    // The three texts share the footer without overlapping: the left one ends at -130, the middle
    // one spans -130 to 130, and the right one starts at 130.
    Text(*footer, "name", Between(-300, 20, -130, -20), small.Left(), "EMBER HOLLOW");
    socialUsernameText = Text(*footer, "socialUsernameText", {0, 0, 260, 40}, small);
    versionText = Text(*footer, "versionText", Between(130, 20, 300, -20), small.Right());
}

void TransferListPanel::Build() {
    BuildFrame("TRANSFER SAVE", {});
    Object& own = InfoCard{"iconTransfer", "YOUR RETRIEVAL CODE",
                           "To move this game, upload your save in the settings, then type this code on your "
                           "other device.",
                           190}
                      .AddTo(*scrollCanvas, FIRST_TOP);
    // "NO CODE YET" stays until Start finds a stored token that is long enough to make a code
    // from.
    retrievalCodeText = Text(Plate(own, "well", {0, 36, InfoCard::INNER_WIDTH, 110}, Surface::Well),
                             "retrievalCodeText", {0, 0, 540, 80}, TITLE.Sized(54).Plain(), "NO CODE YET");
    Stat(own, "warning", {0, -54, InfoCard::INNER_WIDTH, 36}, "iconWarning", BODY.Sized(21).Colored(ORANGE))
        .text->text = "Keep it secret: whoever has it can take your game.";

    // 398 is a fixed distance from the top of the first card, so it does not follow a change in
    // that card's height.
    Object& other = InfoCard{"iconCloud", "RETRIEVE A GAME",
                             "Type the code that your other device shows. Its game will replace the one that "
                             "you play here.",
                             230}
                        .AddTo(*scrollCanvas, FIRST_TOP + 398);
    // RequestForTypedCode reads this field anew for the check and again for the retrieval, so the
    // text is not stored in between.
    retrievalCodeInput =
        Field(other, "retrievalCodeInput", {0, 66, InfoCard::INNER_WIDTH, 88}, "Enter a retrieval code");
    TextButton(other, "verifyButton", {0, -46, InfoCard::INNER_WIDTH, 92}, Tone::Green, "VERIFY CODE",
               HANDLER(OnVerify));
}

}  // namespace ember
