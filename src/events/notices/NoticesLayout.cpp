/*
 * Builds the widgets of the camp's event figures and notice buttons. The buttons share one helper
 * for their size, tap and picture, and their Check methods later set the image it returns.
 */
#include "events/notices/EventBoss.h"
#include "events/notices/NoticeButtons.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

void EventBoss::Build() {
    Object& figure = GetObject();
    figure.size = {100, 136};
    Tappable(figure, HANDLER(OnTap));
    Picture(figure, "figure", {0, 20, 72, 96}, event_.figure);
    Object& sign = Plate(figure, "sign", {0, -46, 100, 44}, Surface::Well);
    // "EVENT" stands on the sign until the first tick of Update.
    endsInText = Text(sign, "endsInText", {0, 0, 90, 40}, NOTE.Sized(16).Colored(GOLD), "EVENT");
}

Image* NoticeButton::BuildButton(const char* imageName) {
    constexpr float SIDE = 80;
    // Every button starts in the first place, and TakePlace moves those that call it. The sale
    // button does not, so it stays there.
    Tappable(GetObject().Place({COLUMN_X, FIRST_Y, SIDE, SIDE}), HANDLER(OnTap));
    return Picture(GetObject(), imageName, {0, 0, SIDE, SIDE});
}

void SaleNoticeButtonScript::Build() {
    buttonImage = BuildButton("buttonImage");
}

void PvpEventNoticeButtonScript::Build() {
    eventIcon = BuildButton("eventIcon");
}

void RandomEventNoticeButtonScript::Build() {
    eventIcon = BuildButton("eventIcon");
}

void MiniEventNoticeButtonScript::Build() {
    eventIcon = BuildButton("eventIcon");
    // Centred 50 below the middle of a button that reaches down 40, so the time hangs under its
    // edge.
    expiryText = Text(GetObject(), "expiryText", {0, -50, 96, 22}, NOTE.Colored(WHITE).Outlined());
}

}  // namespace ember
