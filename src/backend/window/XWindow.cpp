/*
 * Draws into memory shared with the X server, for a window whose connection belongs to SDL. Pixels
 * makes the shared image on first use and anew when the size changes, the caller draws into it,
 * and Show asks the server to copy the changed areas to the window. Where the server is remote,
 * its pixels are laid out differently or the attaching fails, there is no image and Pixels returns
 * none. The graphics context is made with the first image and kept for later ones.
 */
#include "backend/window/XWindow.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace ember {
namespace {

/// The server reports a failure to attach only later, as an error, which this notes rather than ending the
/// game.
bool gRefused = false;

int NoteRefusal(::Display* /*display*/, XErrorEvent* /*error*/) {
    gRefused = true;
    return 0;
}

}  // namespace

// The connection and the window are borrowed from SDL; only the graphics context is freed here.
struct XWindow::Display {
    ::Display* connection = nullptr;
    ::Window window = 0;
    GC gc = nullptr;

    ~Display() {
        if (gc) XFreeGC(connection, gc);
    }
};

// Each part is released only if it was reached, so an image given up halfway through MakeImage
// cleans up after itself.
struct XWindow::Image {
    ::Display* connection = nullptr;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    bool bAttached = false;

    ~Image() {
        // The server lets go of the memory once it has taken what was put before.
        if (bAttached) XShmDetach(connection, &segment);
        if (image) {
            image->data = nullptr;
            XDestroyImage(image);
        }
        if (segment.shmaddr) shmdt(segment.shmaddr);
    }
};

std::unique_ptr<XWindow> XWindow::Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the version filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    auto display = std::make_unique<Display>();
    display->connection = info.info.x11.display;
    display->window = info.info.x11.window;
    return std::unique_ptr<XWindow>(new XWindow(std::move(display)));
}

XWindow::XWindow(std::unique_ptr<Display> display) : display_(std::move(display)) {}

XWindow::~XWindow() = default;

bool XWindow::HasInput() const {
    // Takes in what has come, without waiting: one read, where SDL would make several.
    return XEventsQueued(display_->connection, QueuedAfterReading) > 0;
}

std::unique_ptr<XWindow::Image> XWindow::MakeImage(int width, int height) {
    ::Display* const connection = display_->connection;
    // Only a server on this machine can read the game's memory.
    const char* const name = DisplayString(connection);
    XWindowAttributes attributes;
    if (!name || name[0] != ':' || !XShmQueryExtension(connection) ||
        !XGetWindowAttributes(connection, display_->window, &attributes)) {
        return nullptr;
    }
    const Visual* const visual = attributes.visual;
    if (!visual || visual->red_mask != 0xFF0000 || visual->green_mask != 0x00FF00 ||
        visual->blue_mask != 0x0000FF)
        return nullptr;

    auto image = std::make_unique<Image>();
    image->connection = connection;
    image->image = XShmCreateImage(connection, attributes.visual, static_cast<unsigned>(attributes.depth),
                                   ZPixmap, nullptr, &image->segment, static_cast<unsigned>(width),
                                   static_cast<unsigned>(height));
    XImage* const made = image->image;
    if (!made || made->bits_per_pixel != 32 || made->byte_order != LSBFirst ||
        made->bytes_per_line % static_cast<int>(sizeof(Pixel)) != 0) {
        return nullptr;
    }
    // For the game and the server alone, and marked to go at once: it goes when both have let go of it.
    const int id =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(made->bytes_per_line) * static_cast<std::size_t>(height),
               IPC_CREAT | 0600);
    if (id < 0) return nullptr;
    void* const memory = shmat(id, nullptr, 0);
    // The mapping just made keeps the segment alive, and Linux still lets the server attach to it
    // by its id. Where shmat failed, nothing holds the segment and it goes here.
    shmctl(id, IPC_RMID, nullptr);
    // shmat fails with -1, not null; shmaddr is still null then, so the destructor detaches
    // nothing.
    if (memory == reinterpret_cast<void*>(-1)) return nullptr;
    image->segment.shmid = id;
    image->segment.shmaddr = made->data = static_cast<char*>(memory);
    image->segment.readOnly = False;

    // The first sync leaves the errors of earlier requests to the earlier handler; the second
    // makes the server answer the attach before that handler is put back.
    XSync(connection, False);
    gRefused = false;
    const auto earlier = XSetErrorHandler(NoteRefusal);
    const bool bAttached = XShmAttach(connection, &image->segment) != 0;
    XSync(connection, False);
    XSetErrorHandler(earlier);
    if (!bAttached || gRefused) return nullptr;
    image->bAttached = true;
    if (!display_->gc) display_->gc = XCreateGC(connection, display_->window, 0, nullptr);
    return display_->gc ? std::move(image) : nullptr;
}

std::optional<PixelRows> XWindow::Pixels(int width, int height) {
    if (image_ && (image_->image->width != width || image_->image->height != height)) image_.reset();
    if (!image_ && !bNoImage_) {
        image_ = MakeImage(width, height);
        // A failure is remembered, so later calls return none without trying again.
        bNoImage_ = !image_;
    }
    if (!image_) return std::nullopt;
    const XImage& image = *image_->image;
    return PixelRows(reinterpret_cast<Pixel*>(image.data),
                     image.bytes_per_line / static_cast<int>(sizeof(Pixel)), image.width, image.height);
}

void XWindow::Show(const std::vector<SDL_Rect>& areas) {
    if (!image_ || areas.empty()) return;
    for (const SDL_Rect& area : areas) {
        XShmPutImage(display_->connection, display_->window, display_->gc, image_->image, area.x, area.y,
                     area.x, area.y, static_cast<unsigned>(area.w), static_cast<unsigned>(area.h), False);
    }
    // The requests may still lie in Xlib's buffer; this sends them without waiting for the server
    // to carry them out.
    XFlush(display_->connection);
}

}  // namespace ember
