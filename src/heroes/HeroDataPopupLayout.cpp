/*
 * Builds the hero card's widgets and keeps the pointers that SetHeroID later writes through.
 */
#include "heroes/HeroDataPopup.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

Object& HeroDataPopup::BuildCard(float footerHeight) {
    constexpr float WIDTH = 596;
    constexpr float HEIGHT = 900;
    // The footer only adds height below: with a footer of 100 the plate is 1000 high and the
    // page's origin moves up to 500, so all offsets from the top edge stay valid.
    const Card card = PopupCard(GetObject(), {WIDTH, HEIGHT + footerHeight}, "", "iconHeroes");
    heroNameText = Named("heroNameText", card.title);

    // Everything hangs from the top edge.
    Object& page = card.plate->AddChild("page", {0, (HEIGHT + footerHeight) / 2});
    CloseButton(page, {WIDTH / 2 - 44, -CARD_HEADING_HEIGHT / 2}, HANDLER(OnClose));
    glow_ = Picture(page, "glow", {124, -262, 344, 344}, "halo");
    heroWatermark = Picture(page, "heroWatermark", {124, -264, 240, 360});

    badge_ = HeroBadge(page, {-156, -208}, 216, "heroPortrait", "heroFrame").WithLevel();
    rarityText = Text(page, "rarityText", {-156, -344, 250, 38}, HEADING.Sized(30));
    jobText = Text(page, "jobText", {-156, -382, 250, 34}, STRONG);
    alignmentText = Text(page, "alignmentText", {-156, -416, 250, 30}, STRONG);

    // The children are placed from this plate's centre, not from the page's top edge.
    Object& numbers = Plate(page, "numbers", Between(-278, -448, 278, -536), Surface::Row);
    Text(numbers, "xpCaption", {-134, 24, 244, 22}, NOTE, "EXPERIENCE");
    gauge_ = XpGauge(numbers, {-134, -12, 244, 34});
    Text(numbers, "attackCaption", {140, 24, 244, 22}, NOTE, "ATTACK POWER");
    attackPowerText = Stat(numbers, "attackPowerText", {156, -12, 190, 40}, "iconAP", HEADING.Sized(32)).text;

    Plate(page, "ability", Between(-278, -546, 278, -696), Surface::Well);
    abilityText =
        Text(page, "abilityText", Between(-260, -554, 260, -688), STRONG.Sized(24).Colored(GOLD).Left());
    // Ends at -882, which is 18 short of the card's own 900; a subclass's footer starts below
    // that.
    flavorText = Text(page, "flavorText", Between(-268, -706, 268, -882), BODY.Left());
    // The plate's origin is its centre, unlike the page's, so a subclass must place its footer
    // accordingly.
    return *card.plate;
}

}  // namespace ember
