#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/drive/Driver.h"
#include "backend/render/Renderer.h"

namespace ember {

/// The late sample game with its settings on disk, played frame by frame and drawn as its window would draw
/// it.
class LateGameRun {
public:
    /// Hears of every frame and the processor time that it took, from its input to its last pixel.
    using Watcher = std::function<void(double seconds)>;

    /// Days of March 2026 on which the built-in server runs each event.
    enum class Day { Scavenge = 8, Gather = 15, QuestMap = 22 };

    /// Starts the game, and plays until the camp is up and its notices are closed. Another sample than the
    /// late one is for the few cases that compare the two.
    explicit LateGameRun(Day day = Day::Gather, Watcher watcher = {}, SampleSave sample = SampleSave::Late);
    ~LateGameRun();

    Driver& GetDriver() { return *driver_; }

    /// One frame of the game, without drawing.
    void Step();
    /// Draws what has changed, and says how many pixels that was.
    std::size_t Draw();
    /// Draws every pixel again.
    void Redraw();
    /// Steps and draws; `input` comes first.
    void Frame(const std::function<void()>& input = {});

    /// Where a tap reaches the selected object.
    Vec2 PointOf(const std::string& selector);
    void Click(Vec2 point);
    /// Taps, and plays on until whatever opens has come to rest and takes taps.
    void Press(const std::string& selector);

private:
    void Play(double seconds);

    const std::string home_;
    Watcher watcher_;
    std::optional<Driver> driver_;
    std::optional<Renderer> renderer_;
    DrawList list_;
};

}  // namespace ember
