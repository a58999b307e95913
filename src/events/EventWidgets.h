#pragma once

#include <initializer_list>

#include "ui/theme/Theme.h"

/// The furniture that the four event scenes have in common. From the top: the header, a strip of totals, in
/// most a bar of tabs, and the panel.
namespace ember::theme {

inline constexpr float BELOW_TOTALS = BELOW_HEADER - 46;
inline constexpr float BELOW_TABS = BELOW_TOTALS - 70;
/// The free end of the header's bar.
inline constexpr Box HEADER_COUNTER{222, 1, 176, 54};

Object& TotalsStrip(Object& parent);
/// A caption and an amount on the strip of totals, which has room for two.
enum class Side { Left, Right };
struct Total {
    Label* caption;
    Image* icon;
    Label* amount;
};
Total AddTotal(Object& strip, Side side, std::string caption, std::string_view name, Sprite icon,
               std::string_view iconName = "icon");

Object& TabBar(Object& parent);
/// Tab `place`, from 0, of `count` that share the bar.
PushButton* Tab(Object& bar, std::string_view name, int place, int count, Sprite icon, std::string caption,
                Action action);
/// Lights the tab that is open.
void LightTab(const PushButton* open, std::initializer_list<PushButton*> tabs);

/// A window onto the screen below the tabs, whose children use the screen's coordinates. A panel that slides
/// in it passes under the bars.
Object& UnderTabs(Object& parent);

inline constexpr float BANNER_HEIGHT = 240;

/// An event's picture, hanging just below `top`. The result is the caption along its foot.
Label* EventBanner(Object& parent, float top, Sprite picture, std::string_view captionName,
                   std::string caption = {});

struct Instruction {
    Sprite icon;
    const char* title;
    const char* text;
};

/// A plate that spreads the steps of an event evenly over its height.
void Instructions(Object& parent, float top, float bottom, std::initializer_list<Instruction> steps);

struct ExchangeOffer {
    Image* itemImage;
    Image* pointsImage;
    Label* itemsHeld;
    PushButton* button;
};

inline constexpr float OFFER_HEIGHT = 250;

/// Makes `card` the offer of points for all the items held.
ExchangeOffer DressAsOffer(Object& card, Action exchange);

}  // namespace ember::theme
