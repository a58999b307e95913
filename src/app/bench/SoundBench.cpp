#include <benchmark/benchmark.h>

#include "app/Assets.h"
#include "platform/sound/SoundBook.h"

namespace ember {
namespace {

/// Making a music track, as the audio worker does while the last one ends. It falls within any few minutes of
/// play, the camp left alone included.
void MakeTrack(benchmark::State& state, const char* track) {
    const SoundBook book(FindAssets() + "/sound");
    for (auto _ : state) benchmark::DoNotOptimize(book.Render(track));
}
BENCHMARK_CAPTURE(MakeTrack, bgm1, "bgm1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeTrack, bgm2, "bgm2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeTrack, bgm3, "bgm3")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
