/*
 * Shows a survivor in the notice popup, as a new recruit or with a new perk. SetNewSurvivor and
 * SetNewPerk choose the texts, and both hand over to Present, which fills the card and puts the
 * face and hair on the portrait. Neither opens the popup.
 */
#include "ui/popups/NewSurvivorPopup.h"

#include "data/survivors/SurvivorDB.h"
#include "platform/Strings.h"

namespace ember {
namespace {

const char* NameHexColor(const SurvivorData& data) {
    // Tested before rarity, so a leader gets the leader colour whatever the rarity.
    if (data.IsLeader()) return SurvivorData::NAME_HEX_COLOR_LEADER;
    switch (data.rarity) {
        case SurvivorData::RARITY_UNCOMMON: return SurvivorData::NAME_HEX_COLOR_UNCOMMON;
        case SurvivorData::RARITY_RARE: return SurvivorData::NAME_HEX_COLOR_RARE;
        case SurvivorData::RARITY_HEROIC: return SurvivorData::NAME_HEX_COLOR_HEROIC;
        // Catches common and any value not listed.
        default: return SurvivorData::NAME_HEX_COLOR_COMMON;
    }
}

}  // namespace

void NewSurvivorPopup::BuildContents() {
    // Must run first, since the two layers hang on the popupPortrait used below.
    NoticePopup::BuildContents();
    portaitFace = &popupPortrait->GetObject().AddLayer("portaitFace").Add<Image>();
    portaitHair = &popupPortrait->GetObject().AddLayer("portaitHair").Add<Image>();
}

void NewSurvivorPopup::SetNewSurvivor(const SurvivorData& data) {
    // Put in capitals before the colour tag is wrapped around it, so the tag itself keeps its
    // case.
    const std::string who = ToUpper(SurvivorData::GetClassName(data.classID) + " " + data.GetName());
    Present(data, "SURVIVOR RECRUITED!",
            std::string("<color=#") + NameHexColor(data) + ">" + who + "</color>",
            SurvivorDB::GetRandomQuote());
}

void NewSurvivorPopup::SetNewPerk(int type, const SurvivorData& data, std::string perkDesc) {
    notificationType = type;
    Present(data, "NEW PERK UNLOCKED!", ToUpper(data.GetName()), std::move(perkDesc));
}

void NewSurvivorPopup::Present(const SurvivorData& data, std::string title, std::string subtitle,
                               std::string desc) {
    const Sprite frame = data.IsLeader() ? Sprite("frameCommon") : data.GetFrameSprite();
    // The frame goes in as the message's portrait, so it is the image that carries the face and
    // hair layers.
    Fill({std::move(title), data.GetClassIcon(), frame, std::move(subtitle), std::move(desc)});
    portaitFace->sprite = data.GetFaceSprite();
    portaitHair->sprite = data.GetHairSprite();
    dontShowButton->SetActive(true);
}

}  // namespace ember
