/*
 * Passes a tap to the action and then to the listeners in the order they were added, and marks the
 * object while it is pressed.
 */
#include "platform/widgets/Button.h"

#include "platform/scene/Object.h"

namespace ember {

Button::Button(Action buttonAction) : action(std::move(buttonAction)) {
    bPassive = true;
}

void Button::AddListener(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
}

void Button::OnPress(bool bDown) {
    // Letting go clears the mark even if the button was switched off meanwhile.
    GetObject().bPressed = bDown && bGives && bInteractable;
}

void Button::OnTap() {
    if (!bInteractable) return;
    // Copies, since a handler may rebind its own button.
    const auto run = action.run;
    const auto listeners = listeners_;
    if (run) run();
    for (const auto& listener : listeners) listener();
}

}  // namespace ember
