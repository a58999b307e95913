/*
 * Fills the hero card from the hero's fixed data and the player's progress, then opens it.
 * SetHeroID writes straight to widgets that BuildCard made, so the card has to be built first.
 */
#include "heroes/HeroDataPopup.h"

#include "data/heroes/HeroDB.h"
#include "platform/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {

void HeroDataPopup::Present(Object& parent, int heroID) {
    HeroDataPopup& card = Take(parent);
    card.SetHeroID(heroID);
    card.Show();
}

void HeroDataPopup::SetHeroID(int id) {
    heroID = id;
    heroData = &HeroDB::GetInstance().GetHeroData(id);
    // Read once, so that badge, gauge and texts agree. The card does not follow later gains until
    // SetHeroID runs again.
    const HeroProgress progress = HeroProgress::Of(id);

    badge_.ShowHero(id, progress.level);
    gauge_.Show(progress);
    heroWatermark->sprite = HeroDB::GetHeroPortraitInvade(id);
    heroNameText->text = ToUpper(heroData->name);
    rarityText->text = HeroDB::GetRarityName(heroData->rarity);
    rarityText->style.color = glow_->color = RarityLook::Of(heroData->rarity).color;
    jobText->text = ToUpper(heroData->job);
    alignmentText->text = HeroDB::GetAlignmentName(heroData->alignment);
    attackPowerText->text = HeroProgress::BonusText(progress.attackPower);
    abilityText->text = "HEROIC POWER: <color=#FFFFFF>" + ToUpper(heroData->GetAbilityName(progress.level)) +
                        "</color>\n    <color=#9999FF>" + heroData->GetAbilityDescription(progress.level) +
                        "</color>";
    flavorText->text = "     " + heroData->flavorText;
}

// Replaces the callback of the card's previous use, even with an empty one, so a reused card does
// not run an old callback.
void HeroDataPopup::Show(BasicPopupCallback onClose) {
    onCloseCallback = std::move(onClose);
    Open();
}

}  // namespace ember
