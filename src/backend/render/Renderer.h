#pragma once

#include <SDL_rect.h>

#include "backend/render/Artwork.h"
#include "backend/render/Canvas.h"
#include "backend/render/ChangedAreas.h"
#include "backend/render/Viewport.h"

namespace ember {

/// Keeps a picture of the screen up to date with the draw lists that it is given, drawing only what changed.
/// Everything is blended here, without a graphics card, so a window and a screenshot look the same. Where
/// something moves over things that stand still, as figures walk over the camp, a picture of those is kept,
/// and only what lies above it is blended again.
class Renderer {
public:
    /// Whether something that is being scaled may borrow a nearby size for a frame.
    enum class Quality { Quick, Exact };

    /// The artwork serves one renderer at a time.
    explicit Renderer(Artwork& artwork, Quality quality = Quality::Quick)
        : artwork_(artwork), quality_(quality) {}

    /// Draws into a frame of its own, and returns the areas that changed, which may be none. They last until
    /// the next Draw.
    const std::vector<SDL_Rect>& Draw(const DrawList& list, int width, int height);
    /// The same, into pixels that are not its own, such as a window's: they are taken to hold what the last
    /// Draw left in them, and other pixels, or pixels of another size, are drawn whole.
    const std::vector<SDL_Rect>& Draw(const DrawList& list, PixelRows into);
    /// What the last Draw into its own frame drew.
    const Bitmap& Frame() const { return frame_; }
    /// The next Draw paints every pixel, changed or not.
    void Invalidate() { bStale_ = true; }

private:
    /// An item in pixels, with the bitmap that stands for it.
    struct Stamp {
        const Bitmap* bitmap = nullptr;  ///< none: `reach` is filled
        Quad place;
        SDL_Rect reach{};  ///< all that it may touch, within its clip
        SDL_Rect clip{};
        Color tint;
        bool bPixelForPixel = false;
        /// The same, mirrored left to right: `place` starts at its right edge.
        bool bMirrored = false;
        /// Its bitmap is of a size near the one wanted, for a frame.
        bool bBorrowed = false;
        /// For how many frames before this one it has been the same, up to a few seconds' worth.
        int stillFrames = 0;
        /// The same from one frame to the next for as long as the stamp draws the same pixels; a new one
        /// otherwise.
        std::uint64_t serial = 0;

        /// Whether the two draw the same pixels.
        bool operator==(const Stamp& other) const;
    };

    /// A square of the frame, with the picture kept of the stamps that come first over it.
    struct Block {
        /// The serials of the stamps in the kept picture.
        std::vector<std::uint64_t> kept;
        /// In this frame: all that changed within it, and every stamp that reaches it, in order.
        SDL_Rect part{};
        std::vector<std::uint32_t> over;
    };

    Stamp StampOf(const DrawItem& item, const Viewport& viewport);
    /// The stamp of each item, taken from the last frame where the item is as it was there.
    std::vector<Stamp> StampsOf(const DrawList& list, const Viewport& viewport, bool bAsBefore);
    /// Gathers the reach of every stamp that is not in both frames, in the same order, and counts how long
    /// the others have stood still.
    void FindChanges(std::vector<Stamp>& stamps);
    void Changed(const SDL_Rect& reach);
    /// What differs between a stamp and the one that takes its place.
    void ChangedBetween(const Stamp& old, const Stamp& now);
    /// The same, pixel by pixel, for two drawn pixel for pixel; false where that is not worth it.
    bool ChangedPixels(const Stamp& old, const Stamp& now);
    void Repaint();
    /// Every stamp over the area, on the bars' colour.
    void RepaintWhole(const SDL_Rect& area);
    void RepaintBlock(Block& block, const SDL_Rect& square);
    void DrawStamp(Canvas& canvas, const Stamp& stamp, const SDL_Rect& area) const;
    /// Calls `visit` with the index and the square of every block that the area reaches.
    void ForEachBlock(const SDL_Rect& area, const auto& visit) const;
    void ForgetKept();

    Artwork& artwork_;
    Quality quality_;
    Bitmap frame_;
    /// Where the last frame was drawn: `frame_`, or pixels that are not its own.
    PixelRows target_;
    DrawList list_;
    std::vector<Stamp> stamps_;
    std::uint64_t serials_ = 0;
    /// The bitmaps of `stamps_`.
    std::vector<const Bitmap*> shown_;
    /// What changed in this frame: each stamp's reach, and the few areas that they join into.
    std::vector<SDL_Rect> reaches_;
    ChangedAreas changed_;
    /// For ChangedPixels: what differs in each block.
    std::vector<SDL_Rect> differing_;
    /// The areas drawn again, within which lies every pixel that changed.
    std::vector<SDL_Rect> drawn_;
    std::vector<Block> blocks_;
    int columns_ = 0;
    /// In order; those of each row of blocks start at `rowStarts_[row]`.
    std::vector<std::size_t> blocksChanged_;
    std::vector<std::size_t> rowStarts_;
    /// Each block's kept picture, in its place.
    Bitmap kept_;
    /// The artwork's count of bitmaps let go, when the kept pictures were last checked against it.
    std::uint64_t drops_ = 0;
    /// Something in the frame has a borrowed size, and will be sharpened in the next.
    bool bRough_ = false;
    bool bStale_ = false;
};

}  // namespace ember
