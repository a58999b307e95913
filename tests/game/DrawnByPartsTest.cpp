#include <algorithm>
#include <sstream>

#include "GameTest.h"
#include "app/Assets.h"
#include "app/drive/Aim.h"
#include "backend/render/Renderer.h"
#include "platform/scene/Engine.h"

namespace ember {
namespace {

/// A window, drawn as the game's window draws it: by one renderer that lasts, which shows only the areas that
/// it says have changed. It draws into a frame of its own, from which those areas are copied, or straight
/// into the window's pixels, whose rows lie further apart than their width.
struct TestWindow {
    TestWindow(Artwork& artwork, SDL_Point size, bool bOwnPixels)
        : renderer(artwork, Renderer::Quality::Exact),
          width(size.x),
          height(size.y),
          bInPlace(!bOwnPixels),
          pixels(static_cast<std::size_t>((width + GAP) * height)),
          shown(width, height) {}

    void Draw(const DrawList& list) {
        const PixelRows into(pixels.data(), width + GAP, width, height);
        const std::vector<SDL_Rect>& areas =
            bInPlace ? renderer.Draw(list, into) : renderer.Draw(list, width, height);
        for (const SDL_Rect& area : areas) {
            for (int y = area.y; y < area.y + area.h; ++y) {
                const Pixel* const row = bInPlace ? into.Row(y) : renderer.Frame().Row(y);
                std::copy_n(row + area.x, area.w, shown.Row(y) + area.x);
            }
        }
    }

    static constexpr int GAP = 24;
    Renderer renderer;
    int width;
    int height;
    bool bInPlace;
    std::vector<Pixel> pixels;
    /// What is on the screen: the areas shown, and nothing else.
    Bitmap shown;
};

/// Plays the camp frame by frame as a player would, and draws every frame in two windows; each is, to the
/// pixel, the same frame drawn whole by a renderer of its own. The renderers that draw whole have artwork of
/// their own, so that the bitmaps that they ask for do not change what the windows' renderers find.
class FramesDrawnByParts : public GameTest {
protected:
    void Open(SampleSave sample, SDL_Point otherSize) {
        Sample(sample);
        StartInCamp();
        Artwork& artwork = GetDriver().GetArtwork();
        windows_.emplace_back(std::make_unique<TestWindow>(artwork, SDL_Point{640, 1136}, true));
        windows_.emplace_back(std::make_unique<TestWindow>(otherArtwork_, otherSize, false));
    }

    /// `input` comes before the frame. Once a frame differs, the game plays on undrawn.
    void Frame(const std::string& doing, const std::function<void()>& input = {}) {
        if (input) input();
        Wait(1.0 / Driver::FRAMES_PER_SECOND);
        if (HasFailure()) return;
        DrawList list;
        GetDriver().GetEngine().Draw(list);
        for (const auto& window : windows_) {
            window->Draw(list);
            Renderer whole(wholeArtwork_, Renderer::Quality::Exact);
            whole.Draw(list, window->width, window->height);
            ASSERT_TRUE(window->shown.pixels == whole.Frame().pixels)
                << doing << ", frame " << frames_ << " at " << window->width << " x " << window->height
                << ": " << Differences(window->shown, whole.Frame());
        }
        ++frames_;
    }
    void Frames(const std::string& doing, int count) {
        for (int frame = 0; frame < count; ++frame) Frame(doing);
    }

    Input& GetInput() { return GetDriver().GetEngine().GetInput(); }
    Vec2 PointOf(const std::string& selector) {
        Object& target = GetDriver().Find(selector);
        const auto point = AimAt(target, GetInput());
        if (!point)
            throw std::runtime_error("cannot tap " + selector + ": " + DescribeObstacle(target, GetInput()));
        return *point;
    }
    void Click(const std::string& doing, Vec2 point) {
        Frame(doing, [&] {
            GetInput().PointerDown(point);
            GetInput().PointerUp(point);
        });
    }
    /// Taps, and plays on for a while.
    void Press(const std::string& selector, int framesAfter) {
        Click("tapping " + selector, PointOf(selector));
        Frames("after tapping " + selector, framesAfter);
    }
    /// Presses, moves in `steps` frames and lets go.
    void Drag(const std::string& doing, Vec2 from, Vec2 to, int steps) {
        Frame(doing, [&] { GetInput().PointerDown(from); });
        for (int step = 1; step <= steps; ++step) {
            Frame(doing,
                  [&] { GetInput().PointerMove(from + (to - from) * (static_cast<float>(step) / steps)); });
        }
        Frame(doing, [&] { GetInput().PointerUp(to); });
    }

    /// How many pixels differ, and the rectangle round them.
    static std::string Differences(const Bitmap& a, const Bitmap& b) {
        SDL_Rect around{};
        int count = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                if (a.Row(y)[x] == b.Row(y)[x]) continue;
                const SDL_Rect pixel{x, y, 1, 1};
                SDL_UnionRect(&around, &pixel, &around);
                ++count;
            }
        }
        std::ostringstream text;
        text << count << " pixels differ, within " << around.w << " x " << around.h << " at (" << around.x
             << ", " << around.y << ")";
        return text.str();
    }

    Artwork otherArtwork_{FindAssets() + "/art"};
    Artwork wholeArtwork_{FindAssets() + "/art"};
    std::vector<std::unique_ptr<TestWindow>> windows_;
    int frames_ = 0;
};

/// A sample, and the size of the second window.
struct Camp {
    SampleSave sample;
    SDL_Point otherSize;
};

class ACampDrawnByParts : public FramesDrawnByParts, public testing::WithParamInterface<Camp> {};

TEST_P(ACampDrawnByParts, IsTheCampDrawnWholeThroughAllThatAPlayerDoes) {
    Open(GetParam().sample, GetParam().otherSize);
    Frames("the camp left alone", 40);
    // Quick drags there and back, as a flick of the finger.
    Drag("dragging quickly", {320, 600}, {100, 300}, 4);
    Frames("after a quick drag", 20);
    Drag("dragging quickly back", {320, 600}, {500, 800}, 4);
    Frames("after a quick drag back", 35);
    Drag("dragging slowly", {320, 600}, {250, 500}, 30);
    Frames("after a slow drag", 10);
    for (int push = 0; push < 3; ++push) Drag("pushing the map against its limit", {100, 450}, {600, 850}, 3);
    Frames("against the limit", 35);
    Press("ZoomIn", 15);
    Press("ZoomOut", 15);
    Press("survivorsButton", 4);
    Press("upgradeSurvivorPanel/closeButton", 3);
    Press("buildingsButton", 20);
    const float firstRow = GetDriver().Find("UpgradeBuildingMenuItem").ScreenRect().y;
    Drag("scrolling the list", {320, 900}, {320, 700}, 5);
    Frames("after scrolling", 10);
    // The early camp's few buildings fit without scrolling.
    if (GetParam().sample == SampleSave::Late) {
        EXPECT_LT(GetDriver().Find("UpgradeBuildingMenuItem").ScreenRect().y, firstRow - 100);
    }
    Press("upgradeBuildingPanel/closeButton", 20);
    for (int tap = 0; tap < 3; ++tap) {
        Click("tapping for food", {200, 700});
        Frames("after tapping for food", 4);
    }
    if (GetParam().sample == SampleSave::Late) {
        Press("GoToNextRoom", 30);
        Press("GoToPreviousRoom", 20);
    }
    Press("GoToShop", 15);
    Press("backButton", 30);
    Away(24 * 60 * 60);
    Frames("back after a day away", 30);
    Press("popupContainer/OnClose", 20);
}

INSTANTIATE_TEST_SUITE_P(Samples, ACampDrawnByParts,
                         testing::Values(Camp{SampleSave::Late, {1000, 700}},
                                         Camp{SampleSave::Early, {519, 922}}),
                         [](const testing::TestParamInfo<Camp>& info) {
                             return info.param.sample == SampleSave::Late ? "Late" : "Early";
                         });

}  // namespace
}  // namespace ember
