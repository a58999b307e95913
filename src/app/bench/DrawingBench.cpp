#include <benchmark/benchmark.h>

#include <numeric>

#include "app/bench/LateGameRun.h"
#include "app/bench/TimedOnce.h"
#include "platform/Prefetch.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/ScrollView.h"

namespace ember {
namespace {

using Taps = std::vector<const char*>;

/// Every pixel of the living camp, as while its map is dragged. At rest, less is drawn.
void DrawCamp(benchmark::State& state, const Taps& taps) {
    LateGameRun run;
    for (const char* selector : taps) run.Press(selector);
    for (auto _ : state) {
        state.PauseTiming();
        run.Step();
        state.ResumeTiming();
        run.Redraw();
    }
}
BENCHMARK_CAPTURE(DrawCamp, Map, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawCamp, ZoomedIn, Taps(6, "ZoomIn"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawCamp, SurvivorsTab, {"survivorsButton"})->Unit(benchmark::kMillisecond);

/// A frame of the camp left alone, as its window plays it: its walkers, smoke and clouds move, and what
/// changed is drawn. `pixels` counts the pixels drawn in an average frame.
void CampAtRest(benchmark::State& state, SampleSave sample) {
    LateGameRun run(LateGameRun::Day::Gather, {}, sample);
    std::size_t pixels = 0;
    for (auto _ : state) {
        run.Step();
        pixels += run.Draw();
    }
    state.counters["pixels"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
/// The same, with the caches emptied before each frame, as the window's frames find them after the game has
/// slept between them: what a frame waits on memory shows here, and not in the frames that follow one
/// another at once.
void CampAtRestCold(benchmark::State& state, SampleSave sample) {
    constexpr std::size_t LARGER_THAN_THE_CACHES = 64 << 20;
    constexpr int SETTLING_FRAMES = 60;
    LateGameRun run(LateGameRun::Day::Gather, {}, sample);
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        run.Step();
        run.Draw();
    }
    std::vector<char> elsewhere(LARGER_THAN_THE_CACHES);
    std::size_t pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t at = 0; at < elsewhere.size(); at += CACHE_LINE) ++elsewhere[at];
        benchmark::DoNotOptimize(elsewhere.data());
        state.ResumeTiming();
        run.Step();
        pixels += run.Draw();
    }
    state.counters["pixels"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(CampAtRest, Late, SampleSave::Late)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampAtRest, Early, SampleSave::Early)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampAtRestCold, Late, SampleSave::Late)->Unit(benchmark::kMillisecond)->Iterations(1500);
BENCHMARK_CAPTURE(CampAtRestCold, Early, SampleSave::Early)->Unit(benchmark::kMillisecond)->Iterations(1500);

ScrollView& ListAround(const Object& row) {
    for (const Object* above = row.Parent(); above; above = above->Parent()) {
        if (auto* const list = above->GetComponent<ScrollView>()) return *list;
    }
    throw std::runtime_error(row.name + " is in no list");
}

/// Whole frames while a list is wheeled briskly from its top to its end, every row being seen for the first
/// time. The time is that of the average frame.
void Scroll(benchmark::State& state, const Taps& taps, const char* row) {
    constexpr float NOTCHES_A_FRAME = -0.5F;
    for (auto _ : state) {
        std::vector<double> frames;
        LateGameRun run(LateGameRun::Day::Gather, [&](double seconds) { frames.push_back(seconds); });
        for (const char* selector : taps) run.Press(selector);
        ScrollView& list = ListAround(run.GetDriver().Find(row));
        frames.clear();
        while (list.GetNormalizedPosition().y > 0) run.Frame([&] { list.OnWheel(NOTCHES_A_FRAME); });

        state.SetIterationTime(std::reduce(frames.begin(), frames.end()) /
                               static_cast<double>(frames.size()));
        state.counters["slowest_ms"] = 1000 * std::ranges::max(frames);
    }
}
BENCHMARK_CAPTURE(Scroll, Loot, {"GoToMoreOptions", "OnShowLoot"}, "LootMenuItem")->Apply(TimedOnce);
BENCHMARK_CAPTURE(Scroll, Roster, {"GoToHeroes"}, "HeroSelectItem")->Apply(TimedOnce);

}  // namespace
}  // namespace ember
