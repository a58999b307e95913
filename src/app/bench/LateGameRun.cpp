/*
 * Runs the game for the benchmarks on a sample save, in a temporary folder named after the
 * process. The constructor boots the game and closes its opening notices, so that measuring starts
 * from a settled camp. Step advances the game by one frame and Draw renders it; Frame does both
 * after an optional input and tells the watcher the time, and Press and Play are made of such
 * frames.
 */
#include "app/bench/LateGameRun.h"

#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "app/drive/Aim.h"
#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "platform/scene/Engine.h"

namespace ember {
namespace {

constexpr double BOOT_SECONDS = 8;
constexpr double SETTLING_SECONDS = 2;
constexpr const char* CLOSE_NOTICE = "popupContainer/OnClose";

}  // namespace

LateGameRun::LateGameRun(Day day, Watcher watcher, SampleSave sample)
    : home_(std::filesystem::temp_directory_path() / ("ember-bench-" + std::to_string(getpid()))),
      watcher_(std::move(watcher)) {
    std::filesystem::remove_all(home_);
    // The fixed seed and start date give each run the same beginning.
    driver_.emplace(GameOptions{.home = home_, .seed = 1},
                    DateTime{2026, 3, static_cast<int>(day)}.ToSeconds());
    driver_->Sample(sample);
    renderer_.emplace(driver_->GetArtwork());
    Frame([&] { driver_->Start(); });
    Play(BOOT_SECONDS);
    while (!driver_->FindAll(CLOSE_NOTICE).empty()) Press(CLOSE_NOTICE);
}

LateGameRun::~LateGameRun() {
    // The renderer was built on the driver's artwork, so it goes first; the driver's files are in
    // the folder, so that goes last.
    renderer_.reset();
    driver_.reset();
    std::filesystem::remove_all(home_);
}

void LateGameRun::Step() {
    driver_->Wait(1.0 / Driver::FRAMES_PER_SECOND);
}

std::size_t LateGameRun::Draw() {
    driver_->GetEngine().Draw(list_);
    std::size_t pixels = 0;
    for (const SDL_Rect& area : renderer_->Draw(list_, ToInt(SCREEN_SIZE.x), ToInt(SCREEN_SIZE.y))) {
        pixels += static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h);
    }
    return pixels;
}

void LateGameRun::Redraw() {
    // Without this, only what changed since the last drawing would be drawn.
    renderer_->Invalidate();
    Draw();
}

void LateGameRun::Frame(const std::function<void()>& input) {
    // Processor time of the whole process, not time on the wall, so time spent asleep is not
    // counted.
    const std::clock_t start = std::clock();
    if (input) input();
    Step();
    Draw();
    if (watcher_) watcher_(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

Vec2 LateGameRun::PointOf(const std::string& selector) {
    Object& target = driver_->Find(selector);
    const Input& input = driver_->GetEngine().GetInput();
    if (const auto point = AimAt(target, input)) return *point;
    throw std::runtime_error("cannot tap " + selector + ": " + DescribeObstacle(target, input));
}

void LateGameRun::Click(Vec2 point) {
    Input& input = driver_->GetEngine().GetInput();
    input.PointerDown(point);
    input.PointerUp(point);
}

void LateGameRun::Press(const std::string& selector) {
    // Found before the frame begins, so the search is not part of the time the watcher gets.
    const Vec2 point = PointOf(selector);
    Frame([&] { Click(point); });
    Play(SETTLING_SECONDS);
}

void LateGameRun::Play(double seconds) {
    for (int left = ToInt(seconds * Driver::FRAMES_PER_SECOND); left > 0; --left) Frame();
}

}  // namespace ember
