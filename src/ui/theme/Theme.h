#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Object.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/theme/Palette.h"
#include "ui/theme/PushButton.h"

/// The widgets that every layout is a list of. Each is added to `parent` under `name`, which is the name of
/// the field that it is bound to. A box is {centre x, centre y, width, height} from the parent's centre, y
/// upwards: on a whole screen x runs from -320 to 320 and y from -568 to 568.
namespace ember::theme {

inline constexpr float SCREEN_TOP = SCREEN_SIZE.y / 2;
inline constexpr float SCREEN_BOTTOM = -SCREEN_TOP;
inline constexpr float ROW_WIDTH = 620;
inline constexpr float HEADER_HEIGHT = 88;
/// Where a screen's own contents may begin.
inline constexpr float BELOW_HEADER = SCREEN_TOP - HEADER_HEIGHT;

/// A box by its edges.
constexpr Box Between(float left, float top, float right, float bottom) {
    return {(left + right) / 2, (top + bottom) / 2, right - left, top - bottom};
}

/// A box as wide as the screen.
constexpr Box Band(float top, float bottom) {
    return Between(-SCREEN_SIZE.x / 2, top, SCREEN_SIZE.x / 2, bottom);
}

// Grounds

enum class Surface {
    Panel,  ///< the dark ground of a popup or a tab
    Row,    ///< a lighter card on it
    Well,   ///< a sunken place for a number or a picture
    Paper,  ///< pale, for dark text
    Blank,  ///< white, to be tinted
    Ring,   ///< only a white rim, to be tinted: marks a selection or a rarity
};

/// A full-screen picture that stops taps.
Image* Background(Object& parent, Sprite sprite);
/// Gives an object a rounded plate as its own ground. Panels, rows and paper stop taps.
Image* Dress(Object& object, Surface surface);
Object& Plate(Object& parent, std::string_view name, Box box, Surface surface = Surface::Panel);
/// Sizes and dresses a list's row.
Object& Row(Object& row, float height);
/// A square-cornered strip in one colour.
Image* Strip(Object& parent, std::string_view name, Box box, Color color);

// Texts and pictures

Label* Text(Object& parent, std::string_view name, Box box, TextStyle style = BODY, std::string text = {});
Image* Picture(Object& parent, std::string_view name, Box box, Sprite sprite = {});

struct IconText {
    Image* icon;
    Label* text;
};

/// An icon as tall as the box, with a left-aligned text after it. `name` is the text's.
IconText Stat(Object& parent, std::string_view name, Box box, Sprite icon, TextStyle style = STRONG,
              std::string_view iconName = "icon");
/// A stat whose text belongs to its icon: hiding the icon hides both.
IconText HidableStat(Object& parent, std::string_view name, Box box, Sprite icon, TextStyle style,
                     std::string_view iconName);
/// A stat in a well: a balance of gems or tokens.
Label* Counter(Object& parent, std::string_view name, Box box, Sprite icon, Color color = CREAM);
/// A progress bar. The result is its filling: set its fillAmount.
Image* Bar(Object& parent, std::string_view name, Box box, Color color);
/// The red "!" that marks news. It starts hidden.
Object* Badge(Object& parent, std::string_view name, Vec2 position);

// Controls

PushButton* TextButton(Object& parent, std::string_view name, Box box, Tone tone, std::string caption,
                       Action action, Sprite icon = {});
PushButton* IconButton(Object& parent, std::string_view name, Box box, Tone tone, Sprite icon, Action action);
/// A caption over an icon and an amount (the button's `detail`).
PushButton* PriceButton(Object& parent, std::string_view name, Box box, Tone tone, std::string caption,
                        Sprite icon, Action action);
/// An icon over a small caption: a tab of a menu bar.
PushButton* MenuButton(Object& parent, std::string_view name, Box box, Sprite icon, std::string caption,
                       Action action);
PushButton* CloseButton(Object& parent, Vec2 position, Action action);
/// The look of a button without its action, for a card that takes the tap as a whole.
Object& ButtonFace(Object& parent, std::string_view name, Box box, Tone tone);
/// Makes any object (a row, a portrait) a button.
Button* Tappable(Object& object, Action action);

/// A vertical list. Rows go under its Content(), at negative y.
ScrollView* List(Object& parent, std::string_view name, Box box);
InputField* Field(Object& parent, std::string_view name, Box box, std::string placeholder);

// Frames

struct TitleBar {
    Object* bar;
    Label* title;
    PushButton* back;
};

/// The bar along the top of a screen: a back button and a title. Its right 190 units are free, for a counter.
TitleBar Header(Object& parent, std::string title, Action back);

struct Card {
    Object* plate;
    Image* icon;
    Label* title;
};

inline constexpr float CARD_HEADING_HEIGHT = 76;

/// A popup's plate, with an orange heading. The heading keeps to the top when the plate is resized.
Card PopupCard(Object& popup, Vec2 size, std::string title = {}, Sprite icon = {});

}  // namespace ember::theme
