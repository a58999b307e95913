/*
 * Fills the reveal popup for one gain and starts its show. Reveal takes the popup, sets its
 * contents and then plays it; heroes get a level bar, while resources and dog tags hide it. The
 * contents must be set before Show, because the animation reads the rarity that was stored with
 * them.
 */
#include "heroes/NewHeroPopup.h"

#include "core/MainThread.h"
#include "data/heroes/HeroDB.h"
#include "data/protocol/Recruitment.h"
#include "heroes/FreeResource.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {

NewHeroData NewHeroData::Grant(int heroID, double copies) {
    MainThread& game = MainThread::GetInstance();
    // The old experience has to be read before the copies are added, or the popup would measure
    // its band from the new level.
    const NewHeroData gain{heroID, game.GetHeroXp(heroID), copies};
    game.AddHeroXp(heroID, copies);
    return gain;
}

void NewHeroPopup::Reveal(Object& parent, const NewHeroData& gain, OnNextCallback onNext) {
    NewHeroPopup& popup = Take(parent);
    popup.SetHeroID(gain.heroID, gain.heroXp, gain.heroXpGained);
    popup.Show(std::move(onNext));
}

void NewHeroPopup::SetHeroID(int heroID, double xp, double xpGained) {
    // Dog tags also have a row in the resource table, so they must be caught first. Otherwise
    // their quantity would be lost and the name would read "UNKNOWN RESOURCE".
    if (heroID == protocol::RESOURCE_DOG_TAGS) return SetResourceDogTags(xpGained);
    if (FreeResource::Find(heroID)) return SetResourceID(heroID);

    const HeroData& hero = HeroDB::GetInstance().GetHeroData(heroID);
    heroNameText->text = ToUpper(hero.name);
    rarityText->text = HeroDB::GetRarityName(hero.rarity) + " Hero";
    badge_.ShowHero(heroID);
    SetRarity(hero.rarity);

    // The band is the old level's, so a gain that reaches the next one fills the bar.
    const XpBand band = XpBand::Around(xp);
    const double total = xp + xpGained;
    const double level = HeroData::GetHeroLevel(total);
    // In a band from 4 to 8, going from 5 to 7 fills the bar to 0.75 and reads "need 1 more";
    // going from 5 to 8 counts as a level-up and leaves the text empty.
    const bool bLevelUp = total >= band.end;
    heroLevelText->text = NumberText(level);
    gauge_.xpText->text = bLevelUp ? "" : "need " + NumberText(band.end - total) + " more";
    gauge_.xpFillBar->fillAmount = static_cast<float>(band.FillAt(total));
    levelUpTextLabel->text = level == 1 ? "NEW HERO UNLOCKED!" : "LEVEL UP!";
    levelUpTextLabel->SetActive(bLevelUp);
    levelUpBar->SetActive(true);
}

void NewHeroPopup::SetResourceID(int resourceID) {
    SetResource(resourceID, ToUpper(FreeResource::GetName(resourceID)), "FREE RESOURCES");
}

void NewHeroPopup::SetResourceDogTags(double qty) {
    SetResource(protocol::RESOURCE_DOG_TAGS, formatLongCurrency(qty) + " DOG TAGS",
                "MINI-EVENT REWARD ITEMS");
}

void NewHeroPopup::SetResource(int resourceID, std::string name, std::string kind) {
    heroNameText->text = std::move(name);
    rarityText->text = std::move(kind);
    if (const FreeResource* resource = FreeResource::Find(resourceID)) badge_.ShowPicture(resource->picture);
    SetRarity(HeroData::RARITY_RESOURCE);
    // The level-up headline is a child of this layer and disappears with it. SetHeroID turns the
    // layer on again when the popup is reused for a hero.
    levelUpBar->SetActive(false);
}

void NewHeroPopup::SetRarity(int rarity) {
    const RarityLook& look = RarityLook::Of(rarity);
    // Kept for Pose, which derives the number of stars, sparks and glitter from it.
    rarity_ = rarity;
    rarityText->style.color = halo->color = look.color;
    starBg->sprite = look.starBg;
}

void NewHeroPopup::Show(OnNextCallback onNext) {
    onNextCallback = std::move(onNext);
    animator->Play(SHOW_ANIMATION);
    AssetManager::PlaySummonSFX();
}

void NewHeroPopup::OnNext() {
    // Hiding comes before the callback, since hiding afterwards would take away the next gain that
    // the callback has just revealed.
    HideUI();
    AssetManager::PlayClickSFX();
    // A copy: the callback shows this popup again, with another.
    if (const OnNextCallback next = onNextCallback) next();
}

}  // namespace ember
