#include "events/notices/EventBoss.h"
#include "events/notices/NoticeButtons.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

void EventBoss::Build() {
    Object& figure = GetObject();
    figure.size = {116, 176};
    Tappable(figure, HANDLER(OnTap));
    Picture(figure, "figure", {0, 22, 96, 128}, event_.figure);
    Object& sign = Plate(figure, "sign", {0, -64, 116, 48}, Surface::Well);
    endsInText = Text(sign, "endsInText", {0, 0, 102, 42}, NOTE.Sized(17).Colored(GOLD), "EVENT");
}

Image* NoticeButton::BuildButton(const char* imageName) {
    constexpr float SIDE = 80;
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
    expiryText = Text(GetObject(), "expiryText", {0, -50, 96, 22}, NOTE.Colored(WHITE).Outlined());
}

}  // namespace ember
