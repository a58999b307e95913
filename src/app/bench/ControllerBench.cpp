#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/drive/Driver.h"
#include "core/MainThread.h"

namespace ember {
namespace {

/// Measures one operation on the late sample game, with its settings on disk.
void LateGame(benchmark::State& state, void (*operation)(MainThread&)) {
    const auto home =
        std::filesystem::temp_directory_path() / ("ember-controller-" + std::to_string(getpid()));
    {
        Driver driver({.home = home.string(), .seed = 1}, DateTime{2026, 3, 15}.ToSeconds());
        driver.Sample(SampleSave::Late);
        driver.Start();
        driver.Wait(10);
        for (auto _ : state) operation(MainThread::GetInstance());
    }
    std::filesystem::remove_all(home);
}

void SaveAndFlush(MainThread& game) {
    // A save without a change would have nothing to flush.
    ++game.lifetimeFood;
    game.SaveData();
}

void RecalculateAll(MainThread& game) {
    game.RecalculateRooms();
    game.Recalculate(false);
}

BENCHMARK_CAPTURE(LateGame, SaveAndFlush, SaveAndFlush)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LateGame, RecalculateAll, RecalculateAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
