/*
 * Builds widgets by adding child objects with images, labels and buttons to a parent, and hands
 * back pointers to the parts that a caller may change later. Larger helpers are put together from
 * smaller ones: a counter is a plate with a stat inside, a close button is an icon button, and the
 * push buttons start in BareButton. Boxes are given by their centre, so a left edge is the centre
 * less half the width.
 */
#include "ui/theme/Theme.h"

namespace ember::theme {
namespace {

constexpr float PLATE_BORDER = 16;
constexpr float BUTTON_PADDING = 10;
/// A button's lip takes the bottom of its face, so what is on it sits a little high.
constexpr float BUTTON_LIFT = 2;

Image* Sliced(Object& object, Sprite sprite, float border) {
    Image& image = object.Add<Image>(std::move(sprite), Image::Mode::Sliced);
    image.border = border;
    return &image;
}

PushButton* BareButton(Object& parent, std::string_view name, Box box, Tone tone, Action action) {
    return &parent.AddChild(name, box).Add<PushButton>(tone, std::move(action));
}

}  // namespace

Image* Background(Object& parent, Sprite sprite) {
    Object& layer = parent.AddLayer("background");
    layer.blocking = Object::Blocking::Rectangle;
    return &layer.Add<Image>(std::move(sprite), Image::Mode::Stretch);
}

Image* Dress(Object& object, Surface surface) {
    // Indexed by Surface, so the entries must keep the enum's order: Surface::Well is 2 and gets
    // plateWell, which does not stop taps.
    static constexpr struct {
        const char* sprite;
        bool bStopsTaps;
    } SURFACES[] = {{"platePanel", true}, {"plateRow", true},    {"plateWell", false},
                    {"platePaper", true}, {"plateBlank", false}, {"plateRing", false}};
    const auto& look = SURFACES[static_cast<int>(surface)];
    // Changes the blocking only from None, so an object that already blocks the whole screen is
    // not cut down to its rectangle.
    if (look.bStopsTaps && object.blocking == Object::Blocking::None)
        object.blocking = Object::Blocking::Rectangle;
    return Sliced(object, look.sprite, PLATE_BORDER);
}

Object& Plate(Object& parent, std::string_view name, Box box, Surface surface) {
    return Dress(parent.AddChild(name, box), surface)->GetObject();
}

Object& Row(Object& row, float height) {
    row.size = {ROW_WIDTH, height};
    return Dress(row, Surface::Row)->GetObject();
}

Image* Strip(Object& parent, std::string_view name, Box box, Color color) {
    Image& image = parent.AddChild(name, box).Add<Image>(Sprite(), Image::Mode::Solid);
    image.color = color;
    return &image;
}

Label* Text(Object& parent, std::string_view name, Box box, TextStyle style, std::string text) {
    return &parent.AddChild(name, box).Add<Label>(std::move(text), style);
}

Image* Picture(Object& parent, std::string_view name, Box box, Sprite sprite) {
    return &parent.AddChild(name, box).Add<Image>(std::move(sprite));
}

IconText Stat(Object& parent, std::string_view name, Box box, Sprite icon, TextStyle style,
              std::string_view iconName) {
    const float left = box.x - box.width / 2;
    // The icon is a square of the box's height, and 6 units part it from the text. In a box 200 by
    // 40 centred on 0 the indent is 46: the icon spans -100 to -60, and the text, 154 wide and
    // centred on 23, spans -54 to 100.
    const float indent = box.height + 6;
    return {
        Picture(parent, iconName, {left + box.height / 2, box.y, box.height, box.height}, std::move(icon)),
        Text(parent, name, {box.x + indent / 2, box.y, box.width - indent, box.height}, style.Left())};
}

IconText HidableStat(Object& parent, std::string_view name, Box box, Sprite icon, TextStyle style,
                     std::string_view iconName) {
    const IconText stat = Stat(parent, name, box, std::move(icon), style, iconName);
    Object& text = stat.text->GetObject();
    // Turns the text's position into an offset from the icon, which becomes its parent in the next
    // step. With the icon at x -80 and the text at 23, the offset is 103. Both start under the
    // same parent, so the subtraction is valid.
    text.position = text.position - stat.icon->GetObject().position;
    text.SetParent(stat.icon->GetObject());
    return stat;
}

Label* Counter(Object& parent, std::string_view name, Box box, Sprite icon, Color color) {
    // The well has a fixed name; the caller's name goes to the label inside it, which is also what
    // is returned.
    Object& well = Plate(parent, "counter", box, Surface::Well);
    return Stat(well, name, {0, 0, box.width - 20, box.height - 14}, std::move(icon),
                STRONG.Sized(26).Colored(color))
        .text;
}

Image* Bar(Object& parent, std::string_view name, Box box, Color color) {
    constexpr float BORDER = 6;
    Sliced(parent.AddChild("track", box), "barTrack", BORDER);
    // The filling is 4 units smaller each way than the track and shares its centre, which leaves a
    // rim of 2 units all round.
    Image* filling =
        Sliced(parent.AddChild(name, {box.x, box.y, box.width - 4, box.height - 4}), "barFill", BORDER - 2);
    filling->color = color;
    return filling;
}

Object* Badge(Object& parent, std::string_view name, Vec2 position) {
    Object& badge = Picture(parent, name, {position.x, position.y, 30, 30}, "noticeBadge")->GetObject();
    badge.SetActive(false);
    return &badge;
}

PushButton* TextButton(Object& parent, std::string_view name, Box box, Tone tone, std::string caption,
                       Action action, Sprite icon) {
    PushButton* button = BareButton(parent, name, box, tone, std::move(action));
    Box words{0, BUTTON_LIFT, box.width - 2 * BUTTON_PADDING, box.height - 14};
    if (icon) {
        const float side = std::min(box.height - 22, 56.0f);
        // Puts the icon 16 units in from the left edge and gives the caption the rest. On a button
        // 260 by 76 the side is 54 and x is -87, so the icon spans -114 to -60; the caption
        // shrinks from 240 to 178 wide, moves to 31 and spans -58 to 120.
        const float x = (side - box.width) / 2 + BUTTON_PADDING + 6;
        button->icon = Picture(button->GetObject(), "icon", {x, BUTTON_LIFT, side, side}, std::move(icon));
        words.x += (side + 8) / 2;
        words.width -= side + 8;
    }
    // The caption's size follows the button's height: 76 gives 30.4, rounded to 30. Heights under
    // 50 stay at 20 and those over 80 at 32.
    const float size = std::clamp(box.height * 0.4f, 20.0f, 32.0f);
    button->caption =
        Text(button->GetObject(), "caption", words, CAPTION.Sized(std::round(size)), std::move(caption));
    return button;
}

PushButton* IconButton(Object& parent, std::string_view name, Box box, Tone tone, Sprite icon,
                       Action action) {
    PushButton* button = BareButton(parent, name, box, tone, std::move(action));
    const float side = std::round(std::min(box.width, box.height) * 0.62f);
    button->icon = Picture(button->GetObject(), "icon", {0, BUTTON_LIFT, side, side}, std::move(icon));
    return button;
}

PushButton* PriceButton(Object& parent, std::string_view name, Box box, Tone tone, std::string caption,
                        Sprite icon, Action action) {
    PushButton* button = BareButton(parent, name, box, tone, std::move(action));
    Object& face = button->GetObject();
    const float width = box.width - 2 * BUTTON_PADDING;
    // How far each line sits from the middle. A height of 80 gives 15.2, which puts the caption at
    // 17.2 and the price at -11.2; from a height of 100 on it stays at 19, so the lines do not
    // drift apart.
    const float apart = std::min(box.height * 0.19f, 19.0f);
    button->caption =
        Text(face, "caption", {0, BUTTON_LIFT + apart, width, 26}, CAPTION.Sized(21), std::move(caption));
    // The width is capped at 132 so that on a wide button the icon stays near the amount instead
    // of moving out to the edge.
    const IconText price = Stat(face, "price", {0, BUTTON_LIFT - apart + 2, std::min(width - 6, 132.0f), 30},
                                std::move(icon), CAPTION.Sized(25));
    // Stat aligns its text to the left; here the amount is centred in the space beside the icon.
    price.text->style.align = Align::Centre;
    button->icon = price.icon;
    button->detail = price.text;
    return button;
}

PushButton* MenuButton(Object& parent, std::string_view name, Box box, Sprite icon, std::string caption,
                       Action action) {
    PushButton* button = BareButton(parent, name, box, Tone::Dark, std::move(action));
    // Keeps the icon clear of the caption. When the height is the tighter limit, the icon reaches
    // from 37 units above the bottom edge to 9 below the top, while the caption takes the units
    // from 10 to 32 above the bottom.
    const float side = std::min(box.height - 46, box.width - 24);
    button->icon = Picture(button->GetObject(), "icon", {0, 14, side, side}, std::move(icon));
    button->caption = Text(button->GetObject(), "caption", {0, 21 - box.height / 2, box.width - 12, 22},
                           STRONG.Sized(20), std::move(caption));
    return button;
}

PushButton* CloseButton(Object& parent, Vec2 position, Action action) {
    return IconButton(parent, "closeButton", {position.x, position.y, 66, 60}, Tone::Red, "iconClose",
                      std::move(action));
}

Object& ButtonFace(Object& parent, std::string_view name, Box box, Tone tone) {
    return PushButton::AddFace(parent.AddChild(name, box), tone)->GetObject();
}

Button* Tappable(Object& object, Action action) {
    return &object.Add<Button>(std::move(action));
}

ScrollView* List(Object& parent, std::string_view name, Box box) {
    return &parent.AddChild(name, box).Add<ScrollView>();
}

InputField* Field(Object& parent, std::string_view name, Box box, std::string placeholder) {
    return &Plate(parent, name, box, Surface::Paper)
                .Add<InputField>(std::move(placeholder), HEADING.Colored(INK));
}

TitleBar Header(Object& parent, std::string title, Action back) {
    Object& bar = Strip(parent, "header", Band(SCREEN_TOP, BELOW_HEADER), PANEL)->GetObject();
    bar.blocking = Object::Blocking::Rectangle;
    // The centre works out at -42.5, so the 3 units of the strip run along the bar's bottom edge,
    // from -44 to -41.
    Strip(bar, "edge", {0, 1.5f - HEADER_HEIGHT / 2, SCREEN_SIZE.x, 3}, INK);
    // The title spans -214 to 124: it starts 16 units after the back button, which ends at -230,
    // and stops short of the space kept for a counter.
    return {&bar, Text(bar, "title", Between(-214, 26, 124, -22), TITLE.Left(), std::move(title)),
            IconButton(bar, "backButton", {-270, 1, 80, 66}, Tone::Orange, "iconBack", std::move(back))};
}

Card PopupCard(Object& popup, Vec2 size, std::string title, Sprite icon) {
    Object& plate = Plate(popup, "card", {0, 0, size.x, size.y});
    Object& heading = plate.AddChild("heading", {0, -CARD_HEADING_HEIGHT / 2, size.x, CARD_HEADING_HEIGHT});
    // Measures the heading's position from the plate's top edge. Centred 38 below that edge and 76
    // high, it lies flush with the top at whatever height the plate has.
    heading.anchor = {0.5f, 1};
    Sliced(heading, "plateHeading", PLATE_BORDER);
    // The icon spans 20 to 72 units from the left edge. The title leaves 82 free on both sides, so
    // it stays centred and clear of the icon.
    return {&plate, Picture(heading, "popupIcon", {46 - size.x / 2, 0, 52, 52}, std::move(icon)),
            Text(heading, "popupTitle", {0, 0, size.x - 164, 60}, TITLE, std::move(title))};
}

}  // namespace ember::theme
