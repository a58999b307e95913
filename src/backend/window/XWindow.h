#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "backend/render/Bitmap.h"

namespace ember {

/// What the game asks of an X display itself, where SDL would wait for the server. SDL's window surface waits
/// after every frame until the server has shown it, and SDL reads the connection in every frame that looks
/// for events; in an idle game either costs more than drawing what changed.
class XWindow {
public:
    /// None unless the window is on an X display.
    static std::unique_ptr<XWindow> Of(SDL_Window* window);
    ~XWindow();
    XWindow(const XWindow&) = delete;
    XWindow& operator=(const XWindow&) = delete;

    /// Whether the server has sent something that nobody has read yet, or that Xlib has read and nobody
    /// taken.
    bool HasInput() const;

    /// Pixels of that size that the server reads for itself, as they were when last given; none where it
    /// cannot, as from another machine, or where they would not be words of 0x--RRGGBB.
    std::optional<PixelRows> Pixels(int width, int height);
    /// Whether the last Pixels gave some.
    bool HasPixels() const { return image_ != nullptr; }
    /// Shows those areas of the pixels, without waiting for the server: it takes them in order, and every
    /// pixel changed is in an area given after the change.
    void Show(const std::vector<SDL_Rect>& areas);

private:
    struct Display;
    struct Image;

    explicit XWindow(std::unique_ptr<Display> display);
    /// None where the server refuses.
    std::unique_ptr<Image> MakeImage(int width, int height);

    std::unique_ptr<Display> display_;
    std::unique_ptr<Image> image_;
    /// Once the server has refused them, they are not asked for again.
    bool bNoImage_ = false;
};

}  // namespace ember
