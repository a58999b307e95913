/*
 * Builds a card with a picture and words at the top and an empty area for controls below, which
 * the caller gets back to fill.
 */
#include "options/InfoCard.h"

namespace ember {

using namespace theme;

Object& InfoCard::AddTo(Object& canvas, float top) const {
    const float height = WORDS_HEIGHT + controlsHeight;
    Object& card = Plate(canvas, "card", {0, -top - height / 2, ROW_WIDTH, height}, Surface::Row);
    // With controls of 84 the card is 280 tall: the words move up 42 and cover 140 to -56, and the
    // controls take -56 to -140.
    Object& words = card.AddChild("words", {0, controlsHeight / 2, ROW_WIDTH, WORDS_HEIGHT});
    Picture(Plate(words, "well", {-212, 0, 156, 156}, Surface::Well), "picture", {0, 0, 116, 116}, picture);
    Text(words, "title", Between(-116, 80, 290, 42), HEADING.Sized(30).Colored(GOLD).Left(), title);
    Text(words, "text", Between(-116, 36, 290, -84), BODY.Left().Top(), text);
    return card.AddChild("controls", {0, -WORDS_HEIGHT / 2, INNER_WIDTH, controlsHeight});
}

}  // namespace ember
