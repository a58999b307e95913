/*
 * Builds the strips, tabs, clipped window, banner, instructions and offer card from which event
 * scenes are put together. Each builder adds objects to the caller's parent, and most return the
 * parts that the caller updates later. Coordinates are relative to the parent, with y falling down
 * the screen.
 */
#include "events/EventWidgets.h"

namespace ember::theme {
namespace {

constexpr float CARD_WIDTH = 600;

}  // namespace

Object& TotalsStrip(Object& parent) {
    return Strip(parent, "totals", Band(BELOW_HEADER, BELOW_TOTALS), INK)->GetObject();
}

Total AddTotal(Object& strip, Side side, std::string caption, std::string_view name, Sprite icon,
               std::string_view iconName) {
    struct Edges {
        float left, icon, right;
    };
    // Each half is split at the icon. On the left the caption runs from -310 to -214 and the
    // amount from -206 to -10; on the right they run from 0 to 160 and from 168 to 314.
    const Edges at = side == Side::Left ? Edges{-310, -206, -10} : Edges{0, 168, 314};
    Label* label = Text(strip, "caption", Between(at.left, 13, at.icon - 8, -13),
                        STRONG.Sized(20).Colored(MIST).Right(), std::move(caption));
    const IconText stat =
        Stat(strip, name, Between(at.icon, 17, at.right, -17), std::move(icon), STRONG.Sized(24), iconName);
    return {label, stat.icon, stat.text};
}

Object& TabBar(Object& parent) {
    Object& bar = Strip(parent, "topMenu", Band(BELOW_TOTALS, BELOW_TABS), INK)->GetObject();
    bar.blocking = Object::Blocking::Rectangle;
    return bar;
}

PushButton* Tab(Object& bar, std::string_view name, int place, int count, Sprite icon, std::string caption,
                Action action) {
    constexpr float GAP = 7;
    // The tabs have one gap fewer than their number, so one GAP is added to the row before
    // dividing. The last tab then ends flush with the row.
    const float pitch = (ROW_WIDTH + GAP) / static_cast<float>(count);
    // Centres the tabs around 0: two stand at -pitch/2 and +pitch/2, three at -pitch, 0 and
    // +pitch.
    const float x = pitch * static_cast<float>(2 * place + 1 - count) / 2;
    PushButton* tab = TextButton(bar, name, {x, 3, pitch - GAP, 60}, Tone::Slate, std::move(caption),
                                 std::move(action), std::move(icon));
    tab->caption->style.size = 22;
    return tab;
}

void LightTab(const PushButton* open, std::initializer_list<PushButton*> tabs) {
    // A tab missing from the list keeps its tone, so callers pass the whole bar, the open tab
    // included.
    for (PushButton* tab : tabs) tab->SetTone(tab == open ? Tone::Orange : Tone::Slate);
}

Object& UnderTabs(Object& parent) {
    const Box box = Band(BELOW_TABS, SCREEN_BOTTOM);
    Object& window = parent.AddChild("window", {0, 0, box.width, box.height});
    // Puts the window's origin at the screen's origin. With a bottom of -480 and a height of 800
    // the pivot is 0.6, so the window reaches from -480 up to 320.
    window.pivot.y = -SCREEN_BOTTOM / box.height;
    window.bClips = true;
    return window;
}

Label* EventBanner(Object& parent, float top, Sprite picture, std::string_view captionName,
                   std::string caption) {
    // The banner covers top - 10 down to top - 250; whatever is placed below it has to allow for
    // both the margin and the height.
    const Box box{0, top - 10 - BANNER_HEIGHT / 2, CARD_WIDTH, BANNER_HEIGHT};
    Object& banner = Picture(parent, "banner", box, std::move(picture))->GetObject();
    return Text(banner, captionName, {0, -92, 560, 38}, HEADING.Colored(WHITE).Outlined(),
                std::move(caption));
}

void Instructions(Object& parent, float top, float bottom, std::initializer_list<Instruction> steps) {
    constexpr float PADDING = 10;
    Object& plate = Plate(parent, "instructions", Between(-CARD_WIDTH / 2, top, CARD_WIDTH / 2, bottom));
    // A plate 320 high with three steps gives each 100, centred at 100, 0 and -100. The text box
    // reaches 50 below a step's centre, so steps lower than 100 would run into each other.
    const float height = (plate.size.y - 2 * PADDING) / static_cast<float>(steps.size());
    float y = plate.size.y / 2 - PADDING - height / 2;
    for (const auto& [icon, title, text] : steps) {
        Object& step = plate.AddChild("step", {0, y, CARD_WIDTH, height});
        Picture(step, "icon", {-240, 0, 80, 80}, icon);
        Text(step, "title", Between(-184, 44, 284, 14), HEADING.Sized(25).Left().Colored(GOLD), title);
        Text(step, "text", Between(-184, 12, 284, -50), BODY.Sized(22).Left().Top(), text);
        y -= height;
    }
}

ExchangeOffer DressAsOffer(Object& card, Action exchange) {
    card.size = {CARD_WIDTH, OFFER_HEIGHT};
    Dress(card, Surface::Row);
    // Both images stay without a sprite here; the caller sets them for its own event.
    ExchangeOffer offer{};

    Object& held = Plate(card, "held", {-156, 52, 256, 112}, Surface::Well);
    offer.itemImage = Picture(held, "eventItemImage", {-76, 0, 84, 84});
    Text(held, "caption", {46, 27, 148, 26}, STRONG.Sized(20).Colored(MIST), "YOU HAVE");
    offer.itemsHeld = Text(held, "exchangeListTotalItemsText", {46, -14, 148, 50}, TITLE.Sized(42));

    Picture(card, "arrow", {0, 52, 40, 40}, "iconArrowRight");

    Object& worth = Plate(card, "worth", {156, 52, 256, 112}, Surface::Well);
    offer.pointsImage = Picture(worth, "pointsImage", {-76, 0, 84, 84});
    Text(worth, "caption", {46, 27, 148, 26}, STRONG.Sized(20).Colored(MIST), "EACH IS WORTH");
    // The rate is fixed text, so the card fits only an exchange of one point per item.
    Text(worth, "rate", {46, -14, 148, 50}, TITLE.Colored(GOLD), "1 POINT");

    offer.button = TextButton(card, "exchangeButton", {0, -64, 380, 88}, Tone::Green, "EXCHANGE ALL",
                              std::move(exchange));
    return offer;
}

}  // namespace ember::theme
