#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "app/bench/LateGameRun.h"
#include "app/drive/Driver.h"
#include "core/MainThread.h"
#include "platform/scene/Engine.h"
#include "platform/services/Settings.h"

namespace ember {
namespace {

constexpr int MULTIPLIER = 100;

void OpenSurvivorsTab(LateGameRun& run) {
    run.Press("survivorsButton");
    while (MainThread::GetInstance().GetUpgradePanelMultiplier() != MULTIPLIER) run.Press("ToggleMultiplier");
}

/// The processor time of the game's thread alone.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Without drawing. The ticks and their saves are part of the average; the slowest frame is a tick's.
/// `slowest_ms` is the whole program's processor time, so it also holds whatever the settings' writer
/// spent meanwhile; `slowest_thread_ms` is that of the game's thread alone. Each three seconds hold one tick,
/// and their slowest frame is the tick's: `tick_median_ms` is the median of those, on the game's thread,
/// which a moment's slowness of the machine does not sway.
void CampFrame(benchmark::State& state) {
    constexpr auto FRAMES_A_TICK = static_cast<int>(MainThread::GAME_TICK * Driver::FRAMES_PER_SECOND);
    LateGameRun run;
    OpenSurvivorsTab(run);
    std::clock_t slowest = 0;
    double slowestOfThread = 0;
    std::vector<double> ticks{0};
    int frames = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        const double threadStart = ThreadMilliseconds();
        run.Step();
        const double ofThread = ThreadMilliseconds() - threadStart;
        slowestOfThread = std::max(slowestOfThread, ofThread);
        slowest = std::max(slowest, std::clock() - start);
        ticks.back() = std::max(ticks.back(), ofThread);
        if (++frames % FRAMES_A_TICK == 0) ticks.push_back(0);
    }
    state.counters["slowest_ms"] = 1000.0 * static_cast<double>(slowest) / CLOCKS_PER_SEC;
    state.counters["slowest_thread_ms"] = slowestOfThread;
    // The last three seconds may be cut short.
    if (ticks.size() > 1) ticks.pop_back();
    std::ranges::nth_element(ticks, ticks.begin() + std::ssize(ticks) / 2);
    state.counters["tick_median_ms"] = ticks[ticks.size() / 2];
}
BENCHMARK(CampFrame)->Unit(benchmark::kMillisecond);

/// A tap for food, which also brings the fifty rows of the open tab up to date.
void TapOnTheCamp(benchmark::State& state) {
    LateGameRun run;
    OpenSurvivorsTab(run);
    const Vec2 point = run.PointOf("OnRoomTap");
    const MainThread& game = MainThread::GetInstance();
    for (auto _ : state) {
        state.PauseTiming();
        // The camp ignores a tap that follows another too closely.
        run.Step();
        run.Step();
        MainThread::GetInstance().food = 0;
        state.ResumeTiming();
        run.Click(point);
        if (game.GetFood() == 0) state.SkipWithError("the tap gave no food");
    }
}
BENCHMARK(TapOnTheCamp)->Unit(benchmark::kMillisecond)->Iterations(2000);

/// A tap that buys a survivor a hundred levels, with the recalculation that follows. Its save waits for the
/// next tick.
void TapToBuyLevels(benchmark::State& state) {
    LateGameRun run;
    OpenSurvivorsTab(run);
    const Vec2 point = run.PointOf("UpgradeSurvivorMenuItem#1/PurchaseUpgrade");
    MainThread& game = MainThread::GetInstance();
    SurvivorData& survivor = game.survivorData.at(game.GetRoomSurvivors(0)->at(1));
    int level = 1;
    for (auto _ : state) {
        // From two levels in turn, so that there is always something new to store.
        survivor.level = level = 3 - level;
        game.food = std::numeric_limits<double>::max();
        game.notifications.clear();
        run.Click(point);
        if (survivor.level != level + MULTIPLIER) state.SkipWithError("the levels were not bought");
    }
}
BENCHMARK(TapToBuyLevels)->Unit(benchmark::kMillisecond);

void RecalculateAll(benchmark::State& state) {
    const LateGameRun run;
    MainThread& game = MainThread::GetInstance();
    for (auto _ : state) {
        game.RecalculateRooms();
        game.Recalculate(false);
    }
}
BENCHMARK(RecalculateAll)->Unit(benchmark::kMillisecond);

void SaveAndFlush(benchmark::State& state) {
    const LateGameRun run;
    MainThread& game = MainThread::GetInstance();
    for (auto _ : state) {
        // A save without a change would have nothing to flush.
        ++game.lifetimeFood;
        game.SaveData();
        // With its commit, which the game's thread does not wait for.
        Engine::Current().GetServices().settings.WaitUntilStored();
    }
}
BENCHMARK(SaveAndFlush)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ember
