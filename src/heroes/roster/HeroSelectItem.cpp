/*
 * A tap on a hero's tile loads that hero into the linked card before showing it; with no card
 * linked, only the click sounds.
 */
#include "heroes/roster/HeroSelectItem.h"

#include "heroes/roster/HeroAssignPopup.h"

namespace ember {

void HeroSelectItem::Build() {
    tile_ = HeroTile(GetObject(), HANDLER(OnTap));
}

void HeroSelectItem::SetHeroID(int id) {
    heroID = id;
    tile_.ShowHero(id);
}

void HeroSelectItem::ShowHeroData() {
    if (!heroAssignPopup) return;
    heroAssignPopup->SetHeroID(heroID);
    heroAssignPopup->Show();
}

void HeroSelectItem::OnTap() {
    ShowHeroData();
    AssetManager::PlayClickAltSFX();
}

}  // namespace ember
