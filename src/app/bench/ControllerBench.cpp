#include <benchmark/benchmark.h>

#include "app/bench/LateGameRun.h"
#include "core/MainThread.h"

namespace ember {
namespace {

/// Measures one operation on the late sample game, with its settings on disk.
void LateGame(benchmark::State& state, void (*operation)(MainThread&)) {
    const LateGameRun run;
    for (auto _ : state) operation(MainThread::GetInstance());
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
