#include <benchmark/benchmark.h>

#include "app/Assets.h"
#include "app/bench/LateGameRun.h"
#include "backend/render/Renderer.h"
#include "platform/Numbers.h"
#include "platform/scene/Engine.h"

namespace ember {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;

/// A frame of the late game's camp without drawing. The ticks and their saves are part of the average.
void CampFrame(benchmark::State& state) {
    const LateGameRun run;
    for (auto _ : state) Engine::Current().Step(FRAME_SECONDS);
}
BENCHMARK(CampFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Drawing that camp, at rest or while the map is dragged to and fro by so many units a frame.
void CampDrawing(benchmark::State& state) {
    LateGameRun run;
    Object& map = run.GetDriver().Find("scrollCanvas");
    auto drag = static_cast<float>(state.range());
    Artwork artwork(FindAssets() + "/art");
    Renderer renderer(artwork);
    DrawList list;
    const auto draw = [&] {
        Engine::Current().Draw(list);
        renderer.Draw(list, ToInt(SCREEN_SIZE.x), ToInt(SCREEN_SIZE.y));
    };
    draw();
    for (auto _ : state) {
        state.PauseTiming();
        map.position.x += std::exchange(drag, -drag);
        Engine::Current().Step(FRAME_SECONDS);
        state.ResumeTiming();
        draw();
    }
}
BENCHMARK(CampDrawing)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
