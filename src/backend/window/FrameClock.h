#pragma once

#include "platform/services/Clock.h"

namespace ember {

class Engine;

/// The wall clock as the game sees it, which moves only between frames. So when the machine has slept, the
/// game can still be paused at the time it fell asleep, and be credited for the absence when it resumes.
class FrameClock final : public Clock {
public:
    /// A longer time between two frames, either way, is an absence.
    static constexpr double LONGEST_FRAME = 2;

    explicit FrameClock(const Clock& wall) : wall_(wall), now_(wall.Now()), universal_(wall.Universal()) {}

    double Now() const override { return now_; }
    double Universal() const override { return universal_; }
    /// Catches up with the wall clock. Returns how much of the seconds that `elapsed` the frame is to play.
    float BeginFrame(Engine& engine, float elapsed);

private:
    const Clock& wall_;
    double now_;
    double universal_;
};

}  // namespace ember
