#pragma once

#include <SDL_events.h>

#include "backend/render/Renderer.h"
#include "backend/window/FrameClock.h"

namespace ember {

class DesktopDevice;
class SdlAudio;
class Window;

/// Runs the engine in a window, asleep between frames, until the window is closed or the process is told to
/// end.
class GameLoop {
public:
    struct Parts {
        Engine& engine;
        FrameClock& clock;
        Window& window;
        Artwork& artwork;
        SdlAudio& audio;
        const DesktopDevice& device;
    };

    explicit GameLoop(Parts parts) : parts_(parts), renderer_(parts.artwork) {}

    void Run();

private:
    void HandleEvent(const SDL_Event& event);
    void SetMinimised(bool bMinimised);
    void Draw();
    /// The server may already have charged for something that only its reply hands over.
    void TakeLastReplies();

    Parts parts_;
    Renderer renderer_;
    DrawList list_;
    bool bQuitting_ = false;
};

}  // namespace ember
