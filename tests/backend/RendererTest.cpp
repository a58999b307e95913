#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <random>

#include "backend/render/Renderer.h"
#include "platform/widgets/Typesetter.h"
#include "support/TempFolder.h"

namespace ember {
namespace {

using Kind = DrawItem::Kind;

constexpr Pixel WHITE = 0xFFFFFFFF;
constexpr Pixel RED = 0xFFFF0000;
constexpr Pixel BLUE = 0xFF0000FF;
constexpr Pixel BAR = 0xFF12161D;

/// A few sprites whose pixels are easy to foretell.
struct TestArt : TempFolder {
    TestArt() {
        Add("framed",
            R"(<rect width="40" height="40" fill="#f00"/><rect x="10" y="10" width="20" height="20" fill="#00f"/>)");
        Add("halves",
            R"(<rect width="40" height="40" fill="#f00"/><rect x="20" width="20" height="40" fill="#00f"/>)");
        Add("disc", R"(<circle cx="20" cy="20" r="17" fill="#fff"/>)");
        Add("speck", R"(<rect x="30" y="4" width="6" height="5" fill="#0f0"/>)");
        Add("slab", R"(<rect width="40" height="40" fill="#f00"/>)");
        Add("framedSpeck",
            R"(<rect width="40" height="40" fill="#f00"/><rect x="10" y="10" width="20" height="20" fill="#00f"/>)"
            R"(<rect x="32" y="4" width="4" height="4" fill="#0f0"/>)");
    }
    void Add(const std::string& name, const std::string& shapes) const {
        std::ofstream(File(name + ".svg")) << R"(<svg width="40" height="40">)" << shapes << "</svg>";
    }
};

class Rendering : public testing::Test {
protected:
    static DrawItem Item(Kind kind, Rect rect, Sprite sprite = {}) {
        return {.kind = kind, .rect = rect, .clip = SCREEN_RECT, .sprite = std::move(sprite), .border = 10};
    }
    static DrawItem Scaled(float scale) {
        DrawItem item = Item(Kind::Picture, {0, 0, 200 * scale, 200 * scale}, "framed");
        item.scale = {scale, scale};
        return item;
    }
    DrawItem Words(const std::string& text, Rect rect, TextStyle style = {}) {
        DrawItem item = Item(Kind::Text, rect);
        item.text = std::make_shared<TextLayout>(Typeset(text, style, {rect.width, rect.height}, artwork));
        return item;
    }
    /// All that changed.
    SDL_Rect Draw(const DrawList& list) {
        SDL_Rect bounds{};
        for (const SDL_Rect& area : renderer.Draw(list, 640, 1136)) SDL_UnionRect(&bounds, &area, &bounds);
        return bounds;
    }
    Pixel At(int x, int y) const { return renderer.Frame().Row(y)[x]; }

    TestArt art;
    Artwork artwork{art.Path()};
    Renderer renderer{artwork};
};

TEST_F(Rendering, AWindowIsLetterboxedAndItsPicturesStaySharp) {
    renderer.Draw({Item(Kind::Fill, {-50, 0, 900, 1136}), Item(Kind::Picture, {0, 0, 200, 200}, "halves")},
                  1480, 2272);
    EXPECT_EQ(At(99, 1000), BAR);
    EXPECT_EQ(At(100, 1000), WHITE);
    EXPECT_EQ(At(1380, 1000), BAR);
    EXPECT_EQ(At(299, 50), RED);
    EXPECT_EQ(At(300, 50), BLUE);
    EXPECT_EQ(Viewport(1480, 2272).ToScreen({300, 50}), (Vec2{100, 25}));
}

TEST_F(Rendering, SlicesTilesMirrorsTurnsTintsAndClips) {
    DrawList list{
        Item(Kind::Sliced, {0, 0, 300, 100}, "framed"), Item(Kind::Tiled, {0, 200, 100, 100}, "halves"),
        Item(Kind::Picture, {0, 400, 40, 40}, "halves"), Item(Kind::Picture, {0, 500, 40, 40}, "halves"),
        Item(Kind::Picture, {0, 600, 40, 40}, "disc")};
    list[2].scale.x = -1;
    list[3].rotation = 90;
    list[4].color = {1, 0, 0};
    list[4].clip = {0, 0, 20, 1136};
    Draw(list);
    const struct {
        int x, y;
        Pixel expected;
    } probes[] = {{9, 50, RED},    {10, 50, BLUE}, {289, 89, BLUE}, {290, 89, RED},  {150, 90, RED},
                  {39, 290, BLUE}, {40, 290, RED}, {100, 290, BAR}, {19, 420, BLUE}, {20, 420, RED},
                  {20, 505, BLUE}, {20, 535, RED}, {19, 620, RED},  {20, 620, BAR}};
    for (const auto& [x, y, expected] : probes) EXPECT_EQ(At(x, y), expected) << x << ", " << y;
}

TEST_F(Rendering, AMirroredPictureOnWholePixelsIsItsMirrorImage) {
    // Each is lopsided, and the disc's edge is soft; the second of each pair faces the other way.
    DrawList list;
    for (const char* const sprite : {"framedSpeck", "disc"}) {
        const auto y = static_cast<float>(100 + 100 * list.size());
        list.push_back(Item(Kind::Picture, {100, y, 40, 40}, sprite));
        list.push_back(Item(Kind::Picture, {300, y, 40, 40}, sprite));
        list.back().scale.x = -1;
        list.back().color = {1, 1, 1, 0.6F};
        list.push_back(Item(Kind::Picture, {400, y, 40, 40}, sprite));
        list.back().color = {1, 1, 1, 0.6F};
    }
    Draw(list);
    for (int y = 98; y < 242; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(At(300 + x, y), At(439 - x, y)) << x << ", " << y;
            if (y >= 100 && y < 140) {
                ASSERT_NE(At(300 + x, y), BAR);
            }
        }
    }
}

TEST_F(Rendering, SoftEdgesHaveNoDarkFringe) {
    DrawList list{Item(Kind::Fill, SCREEN_RECT), Item(Kind::Picture, {0, 0, 77, 77}, "disc"),
                  Words("Ember", {0, 100, 200, 50})};
    list[1].rotation = 33;
    list[2].color.a = 0.5F;
    Draw(list);
    EXPECT_GE(std::ranges::min(renderer.Frame().pixels), 0xFFFEFEFE);
}

TEST_F(Rendering, LettersStandOnTheirBaselineInsideTheirLines) {
    const DrawItem item = Words("HEH", {100, 100, 300, 100}, {.size = 60});
    Draw({item});
    SDL_Rect ink{};
    for (SDL_Rect pixel{0, 0, 1, 1}; pixel.y < 300; ++pixel.y) {
        for (pixel.x = 0; pixel.x < 640; ++pixel.x) {
            if (At(pixel.x, pixel.y) != BAR) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    EXPECT_NEAR(ink.y + ink.h, 100 + item.text->glyphs[0].pen.y, 1.5);
    EXPECT_NEAR(ink.x + ink.w / 2.0, 250, 1.5);
    EXPECT_NEAR(ink.w, item.text->bounds.width - 6, 4);
    EXPECT_NEAR(ink.h, 43, 1.5);
}

TEST_F(Rendering, OnlyWhatChangedIsDrawnAndTheResultIsTheWholeFrames) {
    DrawList list{Item(Kind::Sliced, {0, 0, 600, 600}, "framed"),
                  Item(Kind::Picture, {50, 50, 90, 90}, "disc"), Words("12", {60, 60, 80, 40})};
    list[1].rotation = 10;
    Draw(list);
    EXPECT_EQ(Draw(list).w, 0);

    list[2] = Words("345", {90, 60, 80, 40});
    list.insert(list.begin() + 2, Item(Kind::Fill, {100, 100, 10, 10}));
    EXPECT_LT(Draw(list).w, 100);
    list.erase(list.begin() + 2);
    Draw(list);
    Renderer fresh(artwork);
    fresh.Draw(list, 640, 1136);
    EXPECT_TRUE(renderer.Frame().pixels == fresh.Frame().pixels);
}

TEST_F(Rendering, ABarThatFillsOrEmptiesIsDrawnAgainOnlyAtItsEnd) {
    DrawList list{Item(Kind::Picture, {0, 0, 400, 400}, "halves"), Item(Kind::Fill, {20, 100, 50, 8}),
                  Item(Kind::Fill, {300, 40, 10, 200})};
    list[1].color = {1, 1, 1, 0.7F};
    list[2].color = {0, 0, 1, 0.5F};
    Draw(list);
    const auto changed = [&] {
        const SDL_Rect area = Draw(list);
        return std::array{area.x, area.y, area.w, area.h};
    };
    list[1].rect.width += 3;
    EXPECT_EQ(changed(), (std::array{70, 100, 3, 8}));
    list[1].rect.width -= 10;
    EXPECT_EQ(changed(), (std::array{63, 100, 10, 8}));
    list[2].rect.y += 20;
    list[2].rect.height -= 20;
    EXPECT_EQ(changed(), (std::array{300, 40, 10, 20}));
    // Moved, faded or grown at both ends, it changes wherever it was and is.
    list[1].rect.x += 5;
    EXPECT_EQ(changed(), (std::array{20, 100, 48, 8}));
    list[2].color.a = 0.4F;
    EXPECT_EQ(changed(), (std::array{300, 60, 10, 180}));
    list[2].rect = {290, 50, 30, 200};
    EXPECT_EQ(changed(), (std::array{290, 50, 30, 200}));

    Renderer fresh(artwork);
    fresh.Draw(list, 640, 1136);
    EXPECT_TRUE(renderer.Frame().pixels == fresh.Frame().pixels);
}

TEST_F(Rendering, APictureThatTurnsIntoAnotherOfItsSizeChangesOnlyWhereTheyDiffer) {
    DrawList list{Item(Kind::Picture, {0, 0, 400, 400}, "halves"),
                  Item(Kind::Picture, {100, 60, 40, 40}, "framed"),
                  Item(Kind::Picture, {200, 60, 40, 40}, "framed")};
    list[2].scale.x = -1;
    list[2].color = {1, 1, 1, 0.6F};
    Draw(list);
    // Pixel for pixel, the speck alone; mirrored and smoothed, a little around it.
    list[1].sprite = "framedSpeck";
    const SDL_Rect speck = Draw(list);
    EXPECT_EQ((std::array{speck.x, speck.y, speck.w, speck.h}), (std::array{132, 64, 4, 4}));
    list[2].sprite = "framedSpeck";
    const SDL_Rect mirrored = Draw(list);
    const SDL_Rect mirroredSpeck{204, 64, 4, 4};
    EXPECT_TRUE(SDL_HasIntersection(&mirrored, &mirroredSpeck));
    EXPECT_LT(mirrored.w * mirrored.h, 40 * 40 / 8);
    // Clipped otherwise, it changes wherever it shows.
    list[1].sprite = "framed";
    list[1].clip = {100, 60, 20, 40};
    EXPECT_EQ(Draw(list).w, 40);

    Renderer fresh(artwork);
    fresh.Draw(list, 640, 1136);
    EXPECT_TRUE(renderer.Frame().pixels == fresh.Frame().pixels);
}

/// Moved by a whole pixel, a picture of flat colour changes at its ends alone, block by block; the pixels
/// come out as when the frame is drawn whole.
TEST_F(Rendering, APictureThatMovesByWholePixelsChangesOnlyWhereItsPixelsDiffer) {
    DrawList list{Item(Kind::Picture, {0, 0, 400, 400}, "halves"),
                  Item(Kind::Picture, {100, 60, 120, 40}, "slab")};
    Draw(list);
    list[1].rect.x += 1;
    std::vector<std::array<int, 4>> changed;
    for (const SDL_Rect& area : renderer.Draw(list, 640, 1136))
        changed.push_back({area.x, area.y, area.w, area.h});
    std::ranges::sort(changed);
    EXPECT_EQ(changed, (std::vector<std::array<int, 4>>{{100, 60, 1, 4},
                                                        {100, 64, 1, 32},
                                                        {100, 96, 1, 4},
                                                        {220, 60, 1, 4},
                                                        {220, 64, 1, 32},
                                                        {220, 96, 1, 4}}));
    // Faded, or moved further than a few pixels in a frame, it changes all over.
    list[1].color.a = 0.9F;
    EXPECT_EQ(Draw(list).w, 120);
    list[1].rect.y += 10;
    EXPECT_EQ(Draw(list).h, 50);

    Renderer fresh(artwork);
    fresh.Draw(list, 640, 1136);
    EXPECT_TRUE(renderer.Frame().pixels == fresh.Frame().pixels);
}

/// Pixels that are not the renderer's own, whose rows lie further apart than their width, as a window's may:
/// each frame comes out in them as in a frame of its own, the space between the rows is left alone, and
/// other pixels that it is handed are drawn whole.
TEST_F(Rendering, AWindowsOwnPixelsAreDrawnInPlace) {
    constexpr int STRIDE = 650;
    constexpr Pixel UNTOUCHED = 0xFF00FF00;
    std::vector<Pixel> window(STRIDE * 1136, UNTOUCHED);
    std::vector<Pixel> other(window.size(), UNTOUCHED);
    const auto drawInto = [&](std::vector<Pixel>& pixels, const DrawList& list) {
        renderer.Draw(list, PixelRows(pixels.data(), STRIDE, 640, 1136));
        Renderer whole(artwork);
        whole.Draw(list, 640, 1136);
        for (int y = 0; y < 1136; ++y) {
            const Pixel* const row = pixels.data() + std::ptrdiff_t{y} * STRIDE;
            ASSERT_TRUE(std::equal(row, row + 640, whole.Frame().Row(y))) << "row " << y;
            ASSERT_TRUE(
                std::all_of(row + 640, row + STRIDE, [&](Pixel pixel) { return pixel == UNTOUCHED; }));
        }
    };
    DrawList list{Item(Kind::Picture, {0, 0, 640, 700}, "halves"),
                  Item(Kind::Picture, {10, 10, 30, 30}, "disc")};
    for (int frame = 0; frame < 40; ++frame) {
        list[1].rect.x += 7;
        list[1].rect.y += 5;
        drawInto(window, list);
    }
    drawInto(other, list);
}

TEST_F(Rendering, FiguresFarApartAreDrawnApart) {
    DrawList list{Item(Kind::Picture, SCREEN_RECT, "halves"), Item(Kind::Picture, {10, 10, 20, 20}, "disc"),
                  Item(Kind::Picture, {600, 1100, 20, 20}, "disc")};
    Draw(list);
    list[1].rect.x += 3;
    list[2].rect.y -= 3;
    std::size_t pixels = 0;
    for (const SDL_Rect& area : renderer.Draw(list, 640, 1136))
        pixels += static_cast<std::size_t>(area.w * area.h);
    EXPECT_LT(pixels, 2000U);
}

/// Figures that walk, change their step, stop a while and walk on, and puffs that come and go and fade, among
/// things that stand still, and beside a large panel that comes and goes: each frame, what was drawn of it by
/// parts is what a renderer that draws it whole makes of it, and so is a window that is given only the areas
/// said to have changed.
TEST_F(Rendering, AFrameDrawnByPartsIsTheFrameDrawnWhole) {
    const char* const sprites[] = {"framed", "halves", "disc"};
    for (const unsigned seed : {1U, 2U, 3U}) {
        std::mt19937 noise(seed);
        const auto between = [&](float low, float high) {
            return std::uniform_real_distribution<float>(low, high)(noise);
        };
        const auto any = [&](float largest) {
            const float width = between(8, largest);
            DrawItem item =
                Item(Kind::Picture, {between(-20, 620), between(-20, 1120), width, 0}, sprites[noise() % 3]);
            item.rect.height = width * between(0.5F, 2);
            if (noise() % 4 == 0) item.rotation = between(0, 360);
            if (noise() % 4 == 0) item.scale.x = -1;
            if (noise() % 3 == 0)
                item.color = {between(0, 1), between(0, 1), between(0, 1), between(0.2F, 1)};
            if (noise() % 5 == 0) item.clip = {between(0, 300), between(0, 600), 300, 500};
            return item;
        };
        // Ground and buildings, with figures among them; a figure is told apart by its size.
        DrawList list{Item(Kind::Fill, SCREEN_RECT)};
        for (int count = 0; count < 60; ++count) list.push_back(count % 3 == 0 ? any(40) : any(300));
        const auto isFigure = [](const DrawItem& item) { return item.rect.width <= 40; };
        // A panel, as large as a quarter of the frame and more, comes and goes and slides as it does, with
        // figures on its edges: what changes there lies partly within it.
        const DrawItem panel = Item(Kind::Picture, {0, 560, 640, 420}, "slab");
        for (int count = 0; count < 16; ++count) {
            DrawItem figure = any(40);
            figure.rect.y = (count % 2 == 0 ? 560 : 980) - figure.rect.height * between(0.2F, 0.8F);
            list.push_back(figure);
        }
        // At the edge, a tall picture that widens now and then has bitmaps made and let go.
        list.push_back(Item(Kind::Picture, {630, 0, 600, 1136}, "halves"));
        Renderer parts(artwork, Renderer::Quality::Exact);
        Bitmap window(640, 1136);
        const std::uint64_t dropsBefore = artwork.Drops();
        for (int frame = 0; frame < 100; ++frame) {
            if (frame % 5 == 0) list.back().rect.width += 1;
            for (std::size_t at = 1; at < list.size(); ++at) {
                // Half the figures rest for a second and a half at a time.
                if (!isFigure(list[at]) || (at % 2 == 0 && frame / 45 % 2 == 0)) continue;
                // Some stand where they are, taking another pose now and then.
                if (noise() % 4 == 0) {
                    if (noise() % 3 == 0) list[at].sprite = sprites[noise() % 3];
                    continue;
                }
                list[at].rect.x += between(-2.5F, 2.5F);
                list[at].rect.y += noise() % 2 == 0 ? 1 : between(-0.4F, 0.4F);
                // Some fade as they go, and some jump.
                if (at % 3 != 0) {
                    list[at].color.a = std::clamp(list[at].color.a + between(-0.05F, 0.05F), 0.1F, 1.F);
                }
                if (noise() % 10 == 0) list[at].rect.x += between(-12, 12);
                // A walker's steps are pictures of the same size, taken in turn.
                if (noise() % 6 == 0) list[at].sprite = sprites[noise() % 3];
            }
            const auto somewhere = [&] { return list.begin() + 1 + noise() % (list.size() - 1); };
            if (const auto gone = somewhere(); noise() % 3 == 0 && isFigure(*gone)) list.erase(gone);
            if (noise() % 3 == 0) list.insert(somewhere(), any(40));
            std::erase_if(list, [](const DrawItem& item) { return item.sprite == "slab"; });
            if (frame % 20 >= 8 && frame % 20 < 14) {
                DrawItem sliding = panel;
                sliding.rect.y += static_cast<float>(3 * (frame % 20));
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(list.size() / 2), sliding);
            }
            for (const SDL_Rect& area : parts.Draw(list, 640, 1136)) {
                for (int y = area.y; y < area.y + area.h; ++y) {
                    std::copy_n(parts.Frame().Row(y) + area.x, area.w, window.Row(y) + area.x);
                }
            }
            Renderer whole(artwork, Renderer::Quality::Exact);
            whole.Draw(list, 640, 1136);
            ASSERT_TRUE(parts.Frame().pixels == whole.Frame().pixels)
                << "seed " << seed << ", frame " << frame;
            ASSERT_TRUE(window.pixels == whole.Frame().pixels) << "seed " << seed << ", frame " << frame;
        }
        EXPECT_GT(artwork.Drops(), dropsBefore + 10);
    }
}

/// Only the part of a picture that is not clear is drawn and counted as changed, and the pixels come out as
/// they would if all of it were drawn, however it is scaled, turned, mirrored, tinted and clipped.
TEST_F(Rendering, TheClearMarginOfAPictureIsLeftAlone) {
    std::mt19937 noise(7);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(noise);
    };
    Bitmap inked(40, 30);
    for (int y = 9; y < 17; ++y) {
        for (int x = 22; x < 35; ++x) inked.Row(y)[x] = noise() % 3 == 0 ? 0 : 0xFF000000 | noise();
    }
    inked.Row(9)[22] = inked.Row(16)[34] = WHITE;
    inked.FindInk();
    ASSERT_TRUE(inked.ink.has_value());
    EXPECT_TRUE(SDL_RectEquals(&*inked.ink, std::array{SDL_Rect{22, 9, 13, 8}}.data()));
    Bitmap clear(12, 12);
    clear.FindInk();
    EXPECT_TRUE(SDL_RectEmpty(&*clear.ink));

    Bitmap whole = inked;
    whole.ink.reset();
    Bitmap ground(200, 200);
    for (Pixel& pixel : ground.pixels) pixel = 0xFF000000 | noise();
    for (int trial = 0; trial < 300; ++trial) {
        const float angle = noise() % 3 == 0 ? between(0, 6.3F) : 0;
        const Vec2 right = Vec2{std::cos(angle), std::sin(angle)} * between(0.2F, 5);
        const Vec2 down = Vec2{-right.y, right.x} * between(0.5F, 2) * (noise() % 4 == 0 ? -1.F : 1.F);
        const Quad place{
            {between(-40, 200), between(-40, 200)}, right * 40 * (noise() % 4 == 0 ? -1.F : 1.F), down * 30};
        const Color tint =
            noise() % 2 ? Color{} : Color{between(0, 1), between(0, 1), between(0, 1), between(0, 1)};
        const SDL_Rect clip = noise() % 3 == 0 ? SDL_Rect{30, 40, 120, 100} : SDL_Rect{0, 0, 200, 200};
        Bitmap withInk = ground;
        Bitmap withAll = ground;
        Canvas first(withInk);
        Canvas second(withAll);
        first.SetClip(clip);
        second.SetClip(clip);
        first.Draw(inked, place, tint);
        second.Draw(whole, place, tint);
        const int x = ToInt(place.corner.x);
        const int y = ToInt(place.corner.y);
        first.Draw(inked, x, y, tint);
        second.Draw(whole, x, y, tint);
        ASSERT_TRUE(withInk.pixels == withAll.pixels) << "trial " << trial;
    }

    DrawList list{Item(Kind::Fill, SCREEN_RECT), Item(Kind::Picture, {100, 100, 400, 400}, "speck")};
    Draw(list);
    list[1].rect.x += 2;
    const SDL_Rect changed = Draw(list);
    EXPECT_GT(changed.w * changed.h, 0);
    EXPECT_LT(changed.w * changed.h, 80 * 60);
}

/// Drawn pixel for pixel, a picture touches its ink and not a pixel beside it, and only that is drawn again
/// when it moves.
TEST_F(Rendering, APictureDrawnPixelForPixelChangesItsInkAlone) {
    constexpr Pixel GREEN = 0xFF00FF00;
    DrawList list{Item(Kind::Fill, SCREEN_RECT), Item(Kind::Picture, {100, 100, 40, 40}, "speck")};
    Draw(list);
    list[1].rect.x += 2;
    const SDL_Rect changed = Draw(list);
    // The speck's ink where it was and where it is.
    const SDL_Rect both{130, 104, 8, 5};
    EXPECT_TRUE(SDL_RectEquals(&changed, &both))
        << changed.x << ", " << changed.y << ", " << changed.w << " x " << changed.h;
    const SDL_Rect ink{132, 104, 6, 5};
    for (int y = 100; y < 112; ++y) {
        for (int x = 126; x < 142; ++x) {
            const SDL_Point point{x, y};
            EXPECT_EQ(At(x, y), SDL_PointInRect(&point, &ink) ? GREEN : WHITE) << x << ", " << y;
        }
    }
}

TEST_F(Rendering, AGrowingPictureBorrowsASizeAndIsSharpenedWhenItRests) {
    Draw({Scaled(1)});
    const std::size_t bytes = artwork.Bytes();
    for (const float scale : {0.5F, 0.8F, 1.1F, 1.3F}) Draw({Scaled(scale)});
    EXPECT_EQ(artwork.Bytes(), bytes);
    EXPECT_NE(At(65, 130), BLUE);
    Draw({Scaled(1.3F)});
    EXPECT_EQ(At(65, 130), BLUE);
    EXPECT_EQ(Draw({Scaled(1.3F)}).w, 0);
}

TEST_F(Rendering, APictureThatOtherScreensCrowdedOutComesBackWithoutItsSource) {
    const DrawList screen{Item(Kind::Picture, SCREEN_RECT, "disc")};
    Draw(screen);
    const Bitmap first = renderer.Frame();
    art.Add("disc", "");
    for (float width = 600; width < 612; ++width) Draw({Item(Kind::Picture, {0, 0, width, 1136}, "halves")});
    Draw(screen);
    EXPECT_TRUE(renderer.Frame().pixels == first.pixels);
}

TEST_F(Rendering, TheCachesAreBounded) {
    for (int frame = 0; frame < 150; ++frame) {
        const float side = 300 + static_cast<float>(frame);
        Draw({Item(Kind::Picture, {0, 0, side, side}, "halves"),
              Words(std::to_string(frame), {0, 0, 600, 300}, {.size = 200})});
    }
    EXPECT_LT(artwork.Bytes(), 30U << 20);
}

TEST_F(Rendering, OddItemsDrawNothingAndAnUnknownSpriteIsReportedOnce) {
    testing::internal::CaptureStderr();
    Draw({Item(Kind::Picture, {0, 0, 50, 50}, "ghost"), Item(Kind::Sliced, {0, 0, 70, 70}, "ghost"),
          Scaled(0), Scaled(NAN), Words("", {0, 0, 9, 9}),
          Item(Kind::Picture, {1e20F, 0, 1e9F, 1e9F}, "disc")});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Ember Hollow: there is no picture \"ghost\"\n");
    EXPECT_EQ(std::ranges::count(renderer.Frame().pixels, BAR), 640 * 1136);
}

}  // namespace
}  // namespace ember
