#pragma once

#include <SDL_rect.h>

#include "backend/render/Artwork.h"
#include "backend/render/Canvas.h"
#include "backend/render/Viewport.h"

namespace ember {

/// Keeps a picture of the screen up to date with the draw lists that it is given, drawing only what changed.
/// Everything is blended here, without a graphics card, so a window and a screenshot look the same.
class Renderer {
public:
    /// Whether something that is being scaled may borrow a nearby size for a frame.
    enum class Quality { Quick, Exact };

    /// The artwork serves one renderer at a time.
    explicit Renderer(Artwork& artwork, Quality quality = Quality::Quick)
        : artwork_(artwork), quality_(quality) {}

    /// Returns the pixels that changed, which may be none.
    SDL_Rect Draw(const DrawList& list, int width, int height);
    const Bitmap& Frame() const { return frame_; }
    /// The next Draw paints every pixel, changed or not.
    void Invalidate() { bStale_ = true; }

private:
    /// An item in pixels, with the bitmap that stands for it.
    struct Stamp {
        const Bitmap* bitmap = nullptr;  ///< none: `reach` is filled
        Quad place;
        SDL_Rect reach{};  ///< all that it may touch, within its clip
        Color tint;
        bool bPixelForPixel = false;

        bool operator==(const Stamp& other) const;
    };

    Stamp StampOf(const DrawItem& item, const Viewport& viewport);
    SDL_Rect ChangesTo(const std::vector<Stamp>& stamps) const;
    void Repaint(const SDL_Rect& area);

    Artwork& artwork_;
    Quality quality_;
    Bitmap frame_;
    DrawList list_;
    std::vector<Stamp> stamps_;
    /// Something in the frame has a borrowed size, and will be sharpened in the next.
    bool bRough_ = false;
    bool bStale_ = false;
};

}  // namespace ember
