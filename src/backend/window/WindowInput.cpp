/*
 * Turns SDL events into calls on the game's input: pointer places go through the window's
 * conversion to screen coordinates, typed text comes from text events, and only editing keys come
 * from key events.
 */
#include "backend/window/WindowInput.h"

#include <optional>

#include "backend/window/Window.h"
#include "platform/scene/Input.h"

namespace ember {
namespace {

std::optional<Key> EditingKey(const SDL_Keysym& key) {
    // Tested before the switch; a plain v yields no key here, and its letter comes as a text
    // event.
    if (key.sym == SDLK_v && key.mod & (KMOD_CTRL | KMOD_GUI)) return Key::Paste;
    if (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT) return Key::Paste;
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

}  // namespace

void Forward(const SDL_Event& event, const Window& window, Input& input) {
    const auto at = [&](const auto& pointer) { return window.ToScreen(pointer.x, pointer.y); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(at(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(at(event.button));
            break;
        case SDL_MOUSEMOTION: input.PointerMove(at(event.motion)); break;
        // Goes to the place the input already holds for the pointer, and preciseY keeps fractions
        // of a notch.
        case SDL_MOUSEWHEEL: input.Wheel(input.PointerPosition(), event.wheel.preciseY); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, so holding Backspace presses it again
            // and again.
            if (const auto key = EditingKey(event.key.keysym)) input.PressKey(*key);
            break;
        default: break;
    }
}

}  // namespace ember
