/*
 * Opens the window through SDL and offers two ways to show a frame. A caller first asks for the
 * window's own pixels, which come from an X shared image or else from SDL's surface, draws into
 * them and calls Show. When there are none, it draws a frame of its own and hands it to Present,
 * which converts and copies it. Both ways consume the same stale flag, so the first showing after
 * an invalidation covers the whole window, whatever list of changes came with it.
 */
#include "backend/window/Window.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "backend/render/Viewport.h"

namespace ember {
namespace {

/// Of the display's height; the rest is for the title bar and the desktop's panels.
constexpr float OPENING_SHARE = 0.9F;
constexpr float SMALLEST_SCALE = 0.25F;
/// Frames in which SDL may be left from looking for events.
constexpr int MOST_FRAMES_UNLOOKED = 5;

bool IsSet(const char* variable) {
    const char* const value = SDL_getenv(variable);
    return value && *value;
}

SDL_Point SizeAt(float scale) {
    return {Viewport::Nearest(SCREEN_SIZE.x * scale), Viewport::Nearest(SCREEN_SIZE.y * scale)};
}

SDL_Point OpeningSize() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return SizeAt(1);
    // A display that fits scale 2 gets 1.8; one that fits 0.2 gets 0.25 rather than 0.18.
    return SizeAt(std::max(SMALLEST_SCALE, Viewport(room.w, room.h).Scale() * OPENING_SHARE));
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    std::string drivers = IsSet("DISPLAY") ? "x11" : "";
    // With both variables set the list is "x11,wayland", which SDL tries in that order.
    if (IsSet("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    // A driver chosen through SDL_VIDEODRIVER is left alone, even where neither display variable
    // is set.
    if (!IsSet("SDL_VIDEODRIVER")) {
        if (drivers.empty()) throw std::runtime_error("there is no display to open a window on");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    }
    // X11 takes pixels as they are; loading OpenGL to hand them over would cost more than the whole game.
    if (SDL_GetCurrentVideoDriver() == std::string("x11"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void Window::TellWhyNot(const std::string& why) {
    std::string sentence = why;
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    if (!sentence.ends_with('.')) sentence += '.';
    try {
        // Lives for this block only, so the box can be shown without a Window, and the video
        // subsystem is let go afterwards.
        const Video video;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ember Hollow", sentence.c_str(), nullptr);
    } catch (const std::runtime_error&) {
        // There is no display to show it on.
    }
}

// The members are built first, so video_ has started SDL's video before the display's bounds are
// asked for. They go in reverse order, which closes the window before the video subsystem.
Window::Window(const char* title) {
    const SDL_Point size = OpeningSize();
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    const SDL_Point smallest = SizeAt(SMALLEST_SCALE);
    SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
    x11_ = XWindow::Of(window_.get());
}

void Window::SetIcon(const Bitmap& icon) {
    if (!icon.pixels.empty()) SDL_SetWindowIcon(window_.get(), icon.ToSurface().get());
}

SDL_Point Window::SizeInPixels() const {
    // SDL_GetWindowSurface would make a surface if there were none, which drawing through the X
    // image does not need.
    if (x11_) {
        SDL_Point size;
        SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
        return size;
    }
    const SDL_Surface* const surface = SDL_GetWindowSurface(window_.get());
    return surface ? SDL_Point{surface->w, surface->h} : SizeAt(1);
}

Vec2 Window::ToScreen(int x, int y) const {
    const SDL_Point pixels = SizeInPixels();
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // A window 800 units wide with 1600 pixels has a density of 2, so a pointer at 100 lies at
    // pixel 200. A width of 0 counts as 1, to keep the division defined.
    const float density = static_cast<float>(pixels.x) / static_cast<float>(std::max(width, 1));
    return Viewport(pixels.x, pixels.y)
        .ToScreen(Vec2{static_cast<float>(x), static_cast<float>(y)} * density);
}

std::optional<PixelRows> Window::Pixels() {
    if (x11_) {
        const SDL_Point size = SizeInPixels();
        if (std::optional<PixelRows> pixels = x11_->Pixels(size.x, size.y)) return pixels;
    }
    SDL_Surface* const surface = SDL_GetWindowSurface(window_.get());
    // A frame's pixels are words of 0x--RRGGBB, which such a window shows as they are.
    if (!surface || SDL_MUSTLOCK(surface) || surface->format->format != SDL_PIXELFORMAT_RGB888 ||
        surface->pitch % static_cast<int>(sizeof(Pixel)) != 0) {
        return std::nullopt;
    }
    return PixelRows(static_cast<Pixel*>(surface->pixels), surface->pitch / static_cast<int>(sizeof(Pixel)),
                     surface->w, surface->h);
}

void Window::Show(const std::vector<SDL_Rect>& changed) {
    if (x11_ && x11_->HasPixels()) {
        const SDL_Point size = SizeInPixels();
        x11_->Show(std::exchange(bStale_, false) ? std::vector<SDL_Rect>{{0, 0, size.x, size.y}} : changed);
    } else if (std::exchange(bStale_, false)) {
        SDL_UpdateWindowSurface(window_.get());
    } else if (!changed.empty()) {
        SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
    }
}

bool Window::MayHaveEvents() {
    // With nothing waiting, five frames in a row answer false and the sixth true. Without an X
    // window the answer is true each time.
    if (x11_ && framesUnlooked_ < MOST_FRAMES_UNLOOKED && !x11_->HasInput() &&
        !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        ++framesUnlooked_;
        return false;
    }
    framesUnlooked_ = 0;
    return true;
}

void Window::Present(const Bitmap& frame, const std::vector<SDL_Rect>& changed) {
    const SDL_Surface* const surface = SDL_GetWindowSurface(window_.get());
    // A frame of another size than the surface is dropped before the stale flag is taken, so a
    // full redraw that is due stays due.
    if (!surface || surface->w != frame.width || surface->h != frame.height) return;
    const std::vector<SDL_Rect> whole{{0, 0, frame.width, frame.height}};
    const std::vector<SDL_Rect>& areas = std::exchange(bStale_, false) ? whole : changed;
    if (areas.empty()) return;
    for (const SDL_Rect& area : areas) {
        // Skips whole rows by the pitch, then pixels: with a pitch of 3200 and 4 bytes a pixel,
        // the area at (10, 2) starts 6440 bytes in.
        Uint8* const target = static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t{area.y} * surface->pitch +
                              std::ptrdiff_t{area.x} * surface->format->BytesPerPixel;
        SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGB888, frame.Row(area.y) + area.x, frame.Pitch(),
                          surface->format->format, target, surface->pitch);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size()));
}

}  // namespace ember
