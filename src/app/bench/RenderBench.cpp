#include <benchmark/benchmark.h>

#include "app/Assets.h"
#include "backend/render/Renderer.h"
#include "platform/widgets/Typesetter.h"

namespace ember {
namespace {

constexpr int SPRITES = 150;
constexpr int LABELS = 40;

DrawItem Picture(Sprite sprite, Rect rect) {
    return {.kind = DrawItem::Kind::Picture, .rect = rect, .clip = SCREEN_RECT, .sprite = std::move(sprite)};
}

/// Spreads things over the screen, so many to a row.
Rect Cell(int number, int columns, Vec2 step, Vec2 size) {
    const int row = number / columns;
    return {static_cast<float>(number % columns) * step.x, static_cast<float>(row) * step.y, size.x, size.y};
}

/// As much as a built-up camp shows: the sky, floors and buildings, and outlined labels.
DrawList BusyCamp(Artwork& artwork) {
    const Sprite sprites[] = {"floor1", "buildingApartment", "floor2", "buildingOrchard", "buildingRuin1"};
    DrawList list{Picture("campBackground", SCREEN_RECT)};
    for (int number = 0; number < SPRITES; ++number) {
        const Sprite& sprite = sprites[static_cast<std::size_t>(number) % std::size(sprites)];
        list.push_back(Picture(sprite, Cell(number, 9, {62, 58}, artwork.SpriteSize(sprite).value())));
    }
    for (int number = 0; number < LABELS; ++number) {
        constexpr Vec2 BOX{150, 40};
        list.push_back({.kind = DrawItem::Kind::Text,
                        .rect = Cell(number, 4, {160, 110}, BOX),
                        .clip = SCREEN_RECT,
                        .text = std::make_shared<TextLayout>(
                            Typeset("+1,340/min", TextStyle().Outlined(), BOX, artwork))});
    }
    return list;
}

/// Draws a frame in which the whole screen changes, in a window of the given height.
void DrawCamp(benchmark::State& state) {
    const auto height = static_cast<int>(state.range());
    const int width = ToInt(static_cast<float>(height) * SCREEN_SIZE.x / SCREEN_SIZE.y);
    Artwork artwork(FindAssets() + "/art");
    Renderer renderer(artwork);
    DrawList list = BusyCamp(artwork);
    renderer.Draw(list, width, height);
    for (auto _ : state) {
        list.front().color.r = list.front().color.r == 1 ? 0.9F : 1;
        renderer.Draw(list, width, height);
    }
}
BENCHMARK(DrawCamp)->Arg(1136)->Arg(2160)->Unit(benchmark::kMillisecond);

/// The same with nothing cached: every picture and letter is made from its source.
void DrawCampForTheFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        Artwork artwork(FindAssets() + "/art");
        Renderer(artwork).Draw(BusyCamp(artwork), ToInt(SCREEN_SIZE.x), ToInt(SCREEN_SIZE.y));
    }
}
BENCHMARK(DrawCampForTheFirstTime)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
