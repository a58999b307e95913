#pragma once

#include <SDL_events.h>

namespace ember {

class Input;
class Window;

/// Passes a mouse, wheel or keyboard event on to the game. SDL reports a finger as the mouse too.
void Forward(const SDL_Event& event, const Window& window, Input& input);

}  // namespace ember
