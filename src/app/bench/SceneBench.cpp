#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include "app/bench/LateGameRun.h"
#include "app/bench/TimedOnce.h"
#include "platform/scene/Engine.h"

namespace ember {
namespace {

using Day = LateGameRun::Day;

/// From the camp through every scene of the day and back. Only the restore's scene is left out, which is
/// never drawn.
// clang-format off
constexpr const char* TOUR[] = {
    "GoToQuests",        "backButton",
    "GoToHeroes",        "backButton",
    "GoToTokens",        "backButton",
    "GoToShop",          "backButton",
    "randomEventButton", "backButton",
    "miniEventButton",   "backButton",
    "GoToMoreOptions",   "OnShowTechs", "backButton", "backButton",
    "GoToNextRoom",      "GoToPreviousRoom",
    "GoToQuests",        "GoToPvpList",
};
// clang-format on

/// Processor seconds by scene; of several visits, the slowest.
using Times = std::map<std::string, double>;

/// Sorts a run's frames into those that bring up a scene, and the rest.
struct SceneWatch {
    Times firstVisits;
    Times laterVisits;
    Times otherFrames;
    Handle<Object> scene;

    void OnFrame(double seconds) {
        Object& shown = Engine::Current().SceneRoot();
        const bool bChanged = std::exchange(scene, &shown) != &shown;
        Times& times = !bChanged ? otherFrames : firstVisits.contains(shown.name) ? laterVisits : firstVisits;
        times[shown.name] = std::max(times[shown.name], seconds);
    }
};

void JoinSeason(LateGameRun& run) {
    run.Press("OnJoin");
    run.Press("usernameInput");
    run.GetDriver().Type("Ember");
    run.Press("OnValidateUsername");
}

/// Goes round twice, so that a later visit has had all the other scenes since the first.
SceneWatch Tour(Day day) {
    SceneWatch watch;
    LateGameRun run(day, [&](double seconds) { watch.OnFrame(seconds); });
    for (const bool bFirstLap : {true, false}) {
        for (const char* selector : TOUR) run.Press(selector);
        if (bFirstLap) JoinSeason(run);
        run.Press("OnRecon");
        run.Press("backButton");
        run.Press("backButton");
    }
    return watch;
}

/// From a tap to the end of the new scene's first drawn frame. The time is the slowest scene's, which the
/// label names; the counters give every scene's milliseconds.
void SceneChange(benchmark::State& state, Times SceneWatch::*kind) {
    for (auto _ : state) {
        Times times;
        for (const Day day : {Day::Gather, Day::QuestMap, Day::Scavenge}) {
            const SceneWatch watch = Tour(day);
            for (const auto& [scene, seconds] : watch.*kind) times[scene] = std::max(times[scene], seconds);
        }
        for (const auto& [scene, seconds] : times) state.counters[scene] = 1000 * seconds;
        const auto& [scene, seconds] = *std::ranges::max_element(times, {}, &Times::value_type::second);
        state.SetIterationTime(seconds);
        state.SetLabel(scene);
    }
}
BENCHMARK_CAPTURE(SceneChange, FirstVisit, &SceneWatch::firstVisits)->Apply(TimedOnce);
BENCHMARK_CAPTURE(SceneChange, LaterVisit, &SceneWatch::laterVisits)->Apply(TimedOnce);
// Shows any work that a scene puts off until after its first frame.
BENCHMARK_CAPTURE(SceneChange, FramesAfter, &SceneWatch::otherFrames)->Apply(TimedOnce);

}  // namespace
}  // namespace ember
