#pragma once

namespace ember {

class Engine;

/// Tells a new engine what the game is made of, and loads its first scene.
void RegisterGame(Engine& engine);

}  // namespace ember
