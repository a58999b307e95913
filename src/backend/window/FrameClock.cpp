/*
 * Moves the game's clock on once a frame, and turns a long gap into a pause and a resume.
 */
#include "backend/window/FrameClock.h"

#include "platform/scene/Engine.h"

namespace ember {

float FrameClock::BeginFrame(Engine& engine, float elapsed) {
    const double wall = wall_.Now();
    const bool bWasPaused = engine.IsPaused();
    const bool bGap = !bWasPaused && std::abs(wall - now_) > LONGEST_FRAME;
    // Runs before now_ moves, so the engine pauses at the old time.
    if (bGap) engine.Pause();
    now_ = wall;
    universal_ = wall_.Universal();
    if (bGap) engine.Resume();
    return bGap || bWasPaused ? 0 : elapsed;
}

}  // namespace ember
