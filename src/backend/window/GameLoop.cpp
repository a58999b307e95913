/*
 * Drives the engine one frame at a time: catch up the clock, take in events, step, draw, update
 * the sound, then sleep until the next frame is due. While the engine is paused, a turn ends after
 * the events with a longer sleep, so nothing is stepped or drawn. A quit event only sets a flag,
 * so the turn under way runs to its end before the loop stops. After that, outstanding HTTP
 * replies get a short last wait.
 */
#include "backend/window/GameLoop.h"

#include <chrono>
#include <thread>

#include "backend/audio/SdlAudio.h"
#include "backend/window/DesktopDevice.h"
#include "backend/window/Window.h"
#include "backend/window/WindowInput.h"
#include "platform/scene/Engine.h"
#include "platform/services/HttpClient.h"

namespace ember {
namespace {

using Time = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto MINIMISED_FRAME = 200ms;
constexpr auto LAST_REPLIES_PATIENCE = 2s;
constexpr auto LAST_REPLIES_POLL = 10ms;

}  // namespace

void GameLoop::Run() {
    Engine& engine = parts_.engine;
    Draw();
    Time::time_point lastFrame = Time::now();
    while (!bQuitting_) {
        const Time::time_point now = Time::now();
        const float elapsed = std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
        // Comes before the events, so that a Pause or Resume they cause finds the clock at this
        // frame's time.
        const float frameTime = parts_.clock.BeginFrame(engine, elapsed);
        // A paused engine looks in every turn, since the event that brings the window back must
        // not be skipped.
        if (engine.IsPaused() || parts_.window.MayHaveEvents()) {
            for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);
        }
        if (engine.IsPaused()) {
            std::this_thread::sleep_for(MINIMISED_FRAME);
            continue;
        }
        engine.Step(frameTime);
        Draw();
        parts_.audio.Update();
        // Counted from the start of the turn, so work is part of the frame: at a cap of 30 and 10
        // ms of work it sleeps about 23 ms, and a late frame does not sleep.
        std::this_thread::sleep_until(now + Time::duration(1s) / parts_.device.FrameRateCap());
    }
    TakeLastReplies();
}

void GameLoop::TakeLastReplies() {
    HttpClient& http = parts_.engine.GetServices().http;
    const Time::time_point deadline = Time::now() + LAST_REPLIES_PATIENCE;
    // With nothing in flight this ends at once; a server that stays silent holds up the exit for
    // about 2 seconds.
    while (http.InFlight() > 0 && Time::now() < deadline) {
        std::this_thread::sleep_for(LAST_REPLIES_POLL);
        parts_.engine.Dispatch([&] { http.Poll(); });
    }
}

void GameLoop::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        bQuitting_ = true;
        // Coming back first credits the time spent minimised, which the last save would otherwise pass over.
        parts_.engine.Resume();
    } else if (event.type != SDL_WINDOWEVENT) {
        // Input that arrives while the engine is paused is dropped.
        if (!parts_.engine.IsPaused()) Forward(event, parts_.window, parts_.engine.GetInput());
    } else {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: SetMinimised(false); [[fallthrough]];
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_EXPOSED:
                // The window's pixels may have been made anew, at the same place and size.
                parts_.window.Invalidate();
                renderer_.Invalidate();
                break;
            default: break;
        }
    }
}

void GameLoop::SetMinimised(bool bMinimised) {
    parts_.audio.SetSuspended(bMinimised);
    if (bMinimised) {
        parts_.engine.Pause();
    } else {
        parts_.engine.Resume();
    }
}

void GameLoop::Draw() {
    parts_.engine.Draw(list_);
    // Drawn straight into the window where it can be, which spares copying what changed in every frame.
    if (const std::optional<PixelRows> pixels = parts_.window.Pixels()) {
        parts_.window.Show(renderer_.Draw(list_, *pixels));
        return;
    }
    const SDL_Point size = parts_.window.SizeInPixels();
    const std::vector<SDL_Rect>& changed = renderer_.Draw(list_, size.x, size.y);
    parts_.window.Present(renderer_.Frame(), changed);
}

}  // namespace ember
