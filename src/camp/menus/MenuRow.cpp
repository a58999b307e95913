/*
 * Lays out the parts that rows share and keeps their button and badge in step. A derived row calls
 * BuildRow from its own Build, which fills upgradeButton, noticeBadge and, when there is a
 * currency, costText. ShowPossible and HasNotice dereference these pointers, so they may run only
 * after BuildRow.
 */
#include "camp/menus/MenuRow.h"

#include "core/MainThread.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

MenuRow::MenuRow() : mainThread(MainThread::GetInstance()) {}

void MenuRow::BuildRow(Object& parent, std::string caption, Sprite currency, Action purchase, Box button) {
    // Clipping lets the painter skip the contents of every row that is scrolled out of sight.
    Row(GetObject(), HEIGHT).bClips = true;
    // An empty currency leaves costText null, so a row built without one must not write a price.
    if (currency) {
        upgradeButton = PriceButton(parent, "upgradeButton", button, upgradeButtonOn, std::move(caption),
                                    std::move(currency), std::move(purchase));
        costText = Named("costText", upgradeButton->detail);
    } else {
        upgradeButton = TextButton(parent, "upgradeButton", button, upgradeButtonOn, std::move(caption),
                                   std::move(purchase));
    }
    noticeBadge = Badge(parent, "noticeBadge", {291, 44});
}

void MenuRow::BuildOffer(Object& parent, Sprite icon, std::string title) {
    Picture(Plate(parent, "picture", PICTURE, Surface::Well), "icon", {0, 0, 76, 76}, std::move(icon));
    Text(parent, "title", Between(TEXT_LEFT, 52, TEXT_RIGHT, 20), STRONG.Sized(24).Left(), std::move(title));
}

// The shade is one unit taller than the text at top and bottom, 21 to -53 against 20 to -52. It
// goes in first, to lie behind the text.
Label* MenuRow::BuildExplanation(Object& parent, std::string_view name, std::string text) {
    Shade(parent, 21, -53);
    return Text(parent, name, Between(TEXT_LEFT, 20, TEXT_RIGHT, -52), BODY.Sized(20).Left(),
                std::move(text));
}

void MenuRow::Shade(Object& parent, float top, float bottom) {
    Strip(parent, "shade", Between(TEXT_LEFT - 6, top, TEXT_RIGHT + 2, bottom), INK.WithAlpha(0.75f));
}

void MenuRow::MakeInfoButton(Object& picture, Action showInfo) {
    Picture(picture, "infoIcon", {40, -40, 28, 28}, "iconInfo");
    Tappable(picture, std::move(showInfo));
}

void MenuRow::ShowPossible(bool bPossible) {
    upgradeButton->SetTone(bPossible ? upgradeButtonOn : upgradeButtonOff);
    noticeBadge->SetActive(bPossible);
}

}  // namespace ember
