/*
 * Checks that FrameClock treats a long gap in wall time as a sleep: components hear a pause and a
 * resume, and the frame gets no elapsed time.
 */
#include <gmock/gmock.h>

#include "backend/window/FrameClock.h"
#include "platform/scene/Engine.h"
#include "support/FakeServices.h"

namespace ember {
namespace {

struct PauseWatcher : Component {
    explicit PauseWatcher(const Clock& watched) : clock(watched) {}
    // Notes what the clock under test shows at the very moment of the call.
    void OnApplicationPause(bool bPaused) override { seen.emplace_back(bPaused, clock.Now()); }

    const Clock& clock;
    std::vector<std::pair<bool, double>> seen;
};

TEST(FrameClock, ASleepIsAPauseAtTheOldTimeAndAResumeAtTheNew) {
    FakeServices fakes;
    Engine engine(fakes.Get());
    ManualClock wall(100);
    FrameClock clock(wall);
    const auto& watcher = engine.SceneRoot().Spawn<PauseWatcher>("watcher", clock);
    engine.Step(0);

    wall.Advance(0.5);
    EXPECT_EQ(clock.BeginFrame(engine, 0.5F), 0.5F);
    wall.Advance(3600);
    EXPECT_EQ(clock.BeginFrame(engine, 3600), 0);
    // The pause carries the last frame's time, 100 + 0.5, and the resume that time plus 3600.
    EXPECT_THAT(watcher.seen, testing::ElementsAre(std::pair(true, 100.5), std::pair(false, 3700.5)));

    // Paused by hand first, so the end of the sleep must not resume the engine.
    engine.Pause();
    wall.Advance(3600);
    clock.BeginFrame(engine, 1);
    EXPECT_TRUE(engine.IsPaused()) << "a minimised game stays paused through a sleep";
}

}  // namespace
}  // namespace ember
