#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/render/Bitmap.h"
#include "backend/system/Owned.h"
#include "backend/window/XWindow.h"
#include "platform/Geometry.h"

namespace ember {

/// The game's resizable window, which opens as large as suits the display.
class Window {
public:
    /// Says why the game cannot start in a small box of the desktop's, until the player closes it; nothing
    /// where there is no display to show it on.
    static void TellWhyNot(const std::string& why);

    /// Throws when there is no display.
    explicit Window(const char* title);

    void SetIcon(const Bitmap& icon);
    /// On a dense display this is more than the size by which the pointer goes.
    SDL_Point SizeInPixels() const;
    /// From the pointer's coordinates to the game's screen.
    Vec2 ToScreen(int x, int y) const;

    /// Shows the parts of `frame` that changed, or all of it after Invalidate.
    void Present(const Bitmap& frame, const std::vector<SDL_Rect>& changed);
    /// The window's own pixels, to draw a frame into where it will be shown, when they are laid out as a
    /// frame's are; none otherwise. They may be others after the window is invalidated.
    std::optional<PixelRows> Pixels();
    /// Shows the parts of the window's own pixels that changed, or all of them after Invalidate.
    void Show(const std::vector<SDL_Rect>& changed);
    void Invalidate() { bStale_ = true; }

    /// Whether events may be waiting: false in a frame when the display has sent nothing. Every few frames it
    /// is true all the same, for what SDL does when it looks, such as turning a signal to stop into a quit.
    bool MayHaveEvents();

private:
    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    /// On an X display.
    std::unique_ptr<XWindow> x11_;
    int framesUnlooked_ = 0;
    bool bStale_ = true;
};

}  // namespace ember
