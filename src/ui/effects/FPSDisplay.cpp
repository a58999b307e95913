/*
 * Keeps a running average of the frame time in Update and draws it as text on a pale strip in
 * DrawOverlay.
 */
#include "ui/effects/FPSDisplay.h"

#include "platform/Numbers.h"
#include "platform/scene/Painter.h"
#include "platform/widgets/Typesetter.h"

namespace ember {

void FPSDisplay::Update(float frameTime) {
    constexpr float SMOOTHING = 0.1f;
    // Moves a tenth of the way to the new value: from 20 ms, a 10 ms frame gives 19 ms.
    deltaTime += (frameTime - deltaTime) * SMOOTHING;
}

std::string FPSDisplay::GetText() const {
    // Counts tenths of a millisecond: 0.01667 s gives 167, shown as "16.7 ms (60 fps)".
    const int tenths = ToInt(std::round(deltaTime * 10000));
    // deltaTime is 0 until the first Update, hence the guard against dividing by it.
    const int rate = deltaTime > 0 ? ToInt(std::round(1 / deltaTime)) : 0;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " ms (" + std::to_string(rate) +
           " fps)";
}

void FPSDisplay::DrawOverlay(Painter& painter) {
    const float height = std::floor(2 * SCREEN_SIZE.y / 100);
    const TextStyle style{.size = height, .color = {0, 0, 0.5f, 1}, .align = Align::Left};
    const auto layout = std::make_shared<TextLayout>(
        Typeset(GetText(), style, {SCREEN_SIZE.x, height}, Engine::Current().GetServices().graphics));
    // Navy needs a pale ground.
    painter.AddOnScreen({.rect = {0, 0, layout->bounds.width + 4, height}, .color = {1, 1, 1, 0.8f}});
    painter.AddOnScreen(
        {.kind = DrawItem::Kind::Text, .rect = {0, 0, SCREEN_SIZE.x, height}, .text = layout});
}

}  // namespace ember
