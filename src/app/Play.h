#pragma once

#include "app/Game.h"

namespace ember {

/// Plays what `registry` registers in a window, until the player closes it. Throws when it cannot start.
void Play(const GameOptions& options, const Game::Registry& registry);

}  // namespace ember
