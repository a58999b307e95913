/*
 * Adds an assign button to the hero card and hands the card's hero to the scene, which then asks
 * for a position.
 */
#include "heroes/roster/HeroAssignPopup.h"

#include "data/heroes/HeroData.h"
#include "heroes/roster/HeroSceneScript.h"
#include "ui/theme/Theme.h"

namespace ember {

void HeroAssignPopup::BuildContents() {
    constexpr float FOOTER_HEIGHT = 100;
    Object& card = BuildCard(FOOTER_HEIGHT);
    // The button's centre stays 66 above the card's bottom edge, whatever the card's height.
    assignButton = &theme::TextButton(card, "assignButton", {0, 66 - card.size.y / 2, 320, 84}, Tone::Green,
                                      "ASSIGN", HANDLER(OnAssign))
                        ->GetObject();
}

void HeroAssignPopup::OnAssign() {
    // Taps are ignored while the scene's guard is up.
    if (heroScene.backCounter.IsUp()) return;
    heroScene.ShowAssignOptions(heroID, heroData->name);
    AssetManager::PlayClickSFX();
}

}  // namespace ember
