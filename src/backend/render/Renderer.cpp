#include "backend/render/Renderer.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <optional>
#include <utility>

namespace ember {
namespace {

using Kind = DrawItem::Kind;

constexpr Color BAR_COLOR = Color::Rgb(0x12161D);
/// In screenfuls. Anything larger is made smaller and stretched.
constexpr float LARGEST_BITMAP = 3;
/// How far ahead a stamp is looked for in the other frame, when something was put in or taken out before it.
constexpr std::ptrdiff_t LOOKAHEAD = 48;
/// The side of a block, in pixels.
constexpr int BLOCK = 32;
/// A stamp that has stood still for a second is likely to stay, and is kept in the picture of the blocks
/// below what moves.
constexpr int STILL_FRAMES = 30;
constexpr int STILLEST = 1000;
/// A change larger than a share of the frame is drawn in one go, as the map is when it is dragged.
constexpr int LARGE_SHARE = 4;

/// Where an item's rectangle lies in pixels, mirrored and turned.
Quad PlaceOf(const DrawItem& item, const Viewport& viewport) {
    const float angle = item.rotation * std::numbers::pi_v<float> / 180;
    const Vec2 right = Vec2{std::cos(angle), -std::sin(angle)} * viewport.Scale();
    const Vec2 across = right * std::copysign(item.rect.width, item.scale.x);
    const Vec2 down = Vec2{-right.y, right.x} * std::copysign(item.rect.height, item.scale.y);
    const Quad whole{viewport.ToPixels(item.rect.Centre()) - (across + down) * 0.5F, across, down};
    if (!item.text) return whole;
    const Rect ink = Lettering::InkArea(*item.text);
    const Vec2 box = item.text->box;
    return whole.Part({ink.x / box.x, ink.y / box.y, ink.width / box.x, ink.height / box.y});
}

Subject SubjectOf(const DrawItem& item) {
    Subject subject{.kind = item.kind, .sprite = item.sprite, .text = item.text};
    if (item.kind == Kind::Sliced || item.kind == Kind::Tiled) {
        subject.border = Viewport::Nearest(item.border);
        subject.ownWidth = Viewport::Nearest(std::abs(item.rect.width / item.scale.x));
        subject.ownHeight = Viewport::Nearest(std::abs(item.rect.height / item.scale.y));
    }
    return subject;
}

SDL_Point WholePixels(Vec2 size) {
    return {std::max(1, Viewport::Nearest(size.x)), std::max(1, Viewport::Nearest(size.y))};
}

/// The size at which to make the bitmap of an item that is shown so large.
SDL_Point BitmapSize(const DrawItem& item, Vec2 shown, float largestArea) {
    // Letters and borders are made in proportion, and squeezed afterwards.
    if (item.kind != Kind::Picture) {
        const Vec2 scale{std::abs(item.scale.x), std::abs(item.scale.y)};
        shown = shown * Vec2{std::max(1.F, scale.y / scale.x), std::max(1.F, scale.x / scale.y)};
    }
    return WholePixels(shown * std::min(1.F, std::sqrt(largestArea / (shown.x * shown.y))));
}

/// Comparing two pictures pixel by pixel is worth it for figures and labels, not for whole panels.
constexpr int MOST_COMPARED = 64 * 1024;

/// Something that moves further in a frame, as a list that is scrolled, mostly changes all over.
constexpr int MOST_SHIFTED = 4;

/// The first and the last of `count` pixels where two rows differ; nothing where they are the same.
std::optional<std::pair<int, int>> DifferingSpan(const Pixel* a, const Pixel* b, int count) {
    if (std::equal(a, a + count, b)) return {};
    int first = 0;
    while (a[first] == b[first]) ++first;
    int last = count - 1;
    while (a[last] == b[last]) --last;
    return std::pair{first, last};
}

/// Where two bitmaps of the same size differ, in their own pixels; nothing when they cannot be compared.
std::optional<SDL_Rect> Difference(const Bitmap& a, const Bitmap& b) {
    if (a.width != b.width || a.height != b.height || a.width * a.height > MOST_COMPARED) return {};
    // Beyond both inks both are clear.
    SDL_Rect inks;
    const SDL_Rect inkA = a.Ink();
    const SDL_Rect inkB = b.Ink();
    SDL_UnionRect(&inkA, &inkB, &inks);
    int left = inks.x + inks.w;
    int right = inks.x - 1;
    int top = inks.y + inks.h;
    int bottom = inks.y - 1;
    for (int y = inks.y; y < inks.y + inks.h; ++y) {
        const auto span = DifferingSpan(a.Row(y) + inks.x, b.Row(y) + inks.x, inks.w);
        if (!span) continue;
        left = std::min(left, inks.x + span->first);
        right = std::max(right, inks.x + span->second);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < left) return SDL_Rect{};
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

bool Renderer::Stamp::operator==(const Stamp& other) const {
    return bitmap == other.bitmap && place == other.place && SDL_RectEquals(&reach, &other.reach) &&
           tint == other.tint;
}

const std::vector<SDL_Rect>& Renderer::Draw(const DrawList& list, int width, int height) {
    if (width != frame_.width || height != frame_.height) frame_ = Bitmap(width, height);
    return Draw(list, PixelRows(frame_));
}

const std::vector<SDL_Rect>& Renderer::Draw(const DrawList& list, PixelRows into) {
    const int width = into.width;
    const int height = into.height;
    const bool bResized = width != target_.width || height != target_.height;
    // Other pixels hold nothing of the last frame.
    const bool bWhole = std::exchange(bStale_, false) || into != target_;
    target_ = into;
    reaches_.clear();
    changed_.Clear();
    drawn_.clear();
    if (!bWhole && !bRough_ && list == list_) return drawn_;
    if (bResized) {
        kept_ = Bitmap(width, height);
        columns_ = (width + BLOCK - 1) / BLOCK;
        blocks_.assign(static_cast<std::size_t>(columns_ * ((height + BLOCK - 1) / BLOCK)), {});
    }
    // A stamp names its bitmap by address, and is taken from the last frame only while none has been let go.
    // The kept pictures hold all the same: each is checked by the serials of its stamps, and a stamp keeps
    // its serial only from one frame to the next, which keeps its bitmap.
    const bool bLetGo = artwork_.Drops() != std::exchange(drops_, artwork_.Drops());
    bRough_ = false;

    const Viewport viewport(width, height);
    std::vector<Stamp> stamps = StampsOf(list, viewport, !bWhole && !bLetGo);
    list_ = list;
    if (bWhole) {
        changed_.Add({0, 0, width, height});
    } else {
        FindChanges(stamps);
    }
    stamps_ = std::move(stamps);
    if (bWhole) ForgetKept();
    Repaint();

    shown_.clear();
    for (const Stamp& stamp : stamps_) {
        if (stamp.bitmap) shown_.push_back(stamp.bitmap);
    }
    const SDL_Rect screen = viewport.ToPixels(SCREEN_RECT);
    // What it lets go is in no stamp of this frame, though it may be in a kept picture, which no stamp
    // names any more.
    artwork_.EndFrame(static_cast<std::size_t>(screen.w * screen.h), shown_);
    return drawn_;
}

std::vector<Renderer::Stamp> Renderer::StampsOf(const DrawList& list, const Viewport& viewport,
                                                bool bAsBefore) {
    std::vector<Stamp> stamps;
    stamps.reserve(list.size());
    auto before = list_.begin();
    for (const DrawItem& item : list) {
        if (bAsBefore) {
            // Most items are as they were, in the same order; one born or gone shifts those after it.
            const auto last = list_.end() - before > LOOKAHEAD ? before + LOOKAHEAD : list_.end();
            const auto same = std::find(before, last, item);
            if (same != last && !stamps_[static_cast<std::size_t>(same - list_.begin())].bBorrowed) {
                stamps.push_back(stamps_[static_cast<std::size_t>(same - list_.begin())]);
                stamps.back().stillFrames = 0;
                before = same + 1;
                continue;
            }
        }
        stamps.push_back(StampOf(item, viewport));
        stamps.back().serial = ++serials_;
    }
    return stamps;
}

Renderer::Stamp Renderer::StampOf(const DrawItem& item, const Viewport& viewport) {
    const SDL_Rect clip = viewport.ToPixels(item.clip);
    if (item.kind == Kind::Fill && item.rotation == 0) {
        return {.reach = Overlap(viewport.ToPixels(item.rect), clip), .clip = clip, .tint = item.color};
    }
    Quad place = PlaceOf(item, viewport);
    const Vec2 shown{place.across.Length(), place.down.Length()};
    if (!std::isnormal(shown.x * shown.y)) return {};

    const Vec2 screen = SCREEN_SIZE * viewport.Scale();
    const SDL_Point size = BitmapSize(item, shown, LARGEST_BITMAP * screen.x * screen.y);
    const bool bScaled = std::abs(item.scale.x) != 1 || std::abs(item.scale.y) != 1;
    const bool bMayBorrow =
        quality_ == Quality::Quick && bScaled && !(item.text && item.text->bPointFiltered);
    const Subject subject = SubjectOf(item);
    const Bitmap& bitmap =
        bMayBorrow ? artwork_.Near(subject, size.x, size.y) : artwork_.Exact(subject, size.x, size.y);
    if (bitmap.pixels.empty()) return {};
    const bool bBorrowed = bitmap.width != size.x || bitmap.height != size.y;
    bRough_ |= bBorrowed;

    // On whole pixels a bitmap stays as sharp as it was made, mirrored or not.
    const SDL_Point whole = WholePixels(shown);
    const bool bSnaps = item.rotation == 0 && bitmap.width == whole.x && bitmap.height == whole.y;
    if (bSnaps) {
        place = {{std::floor(place.corner.x + 0.5F), std::floor(place.corner.y + 0.5F)},
                 {std::copysign(static_cast<float>(whole.x), place.across.x), 0},
                 {0, std::copysign(static_cast<float>(whole.y), place.down.y)}};
    }
    const bool bPixelForPixel = bSnaps && item.scale.x > 0 && item.scale.y > 0;
    // A figure that faces the other way is its bitmap's mirror image, to the pixel.
    const bool bMirrored = bSnaps && item.scale.x < 0 && item.scale.y > 0;
    // Pixel for pixel, nothing is sampled from beside the ink, so nothing beside it is touched.
    const SDL_Rect ink = bitmap.Ink();
    const SDL_Point corner{ToInt(place.corner.x), ToInt(place.corner.y)};
    const SDL_Rect reach = bPixelForPixel ? SDL_Rect{corner.x + ink.x, corner.y + ink.y, ink.w, ink.h}
                           : bMirrored    ? SDL_Rect{corner.x - ink.x - ink.w, corner.y + ink.y, ink.w, ink.h}
                                          : InkReach(bitmap, place);
    return {&bitmap, place, Overlap(reach, clip), clip, item.color, bPixelForPixel, bMirrored, bBorrowed};
}

void Renderer::FindChanges(std::vector<Stamp>& stamps) {
    // A pixel looks as it did when the same stamps cover it in the same order, so what both frames hold, in
    // order, needs no drawing; only where the others reach. A particle born or a popup's row more shifts
    // those that follow, which are found again a little further on.
    const auto oldEnd = stamps_.end();
    const auto newEnd = stamps.end();
    const auto nextOf = [](auto from, auto end, const Stamp& stamp) {
        const auto last = end - from > LOOKAHEAD ? from + LOOKAHEAD : end;
        return std::find(from, last, stamp) - from;
    };
    auto before = stamps_.begin();
    auto after = stamps.begin();
    while (before != oldEnd && after != newEnd) {
        if (*before == *after) {
            after->stillFrames = std::min(before->stillFrames + 1, STILLEST);
            (after++)->serial = (before++)->serial;
            continue;
        }
        const std::ptrdiff_t added = nextOf(after, newEnd, *before);
        const std::ptrdiff_t removed = nextOf(before, oldEnd, *after);
        const bool bAdded = after + added != newEnd && *(after + added) == *before;
        const bool bRemoved = before + removed != oldEnd && *(before + removed) == *after;
        if (bAdded && (!bRemoved || added <= removed)) {
            for (const auto to = after + added; after != to; ++after) Changed(after->reach);
        } else if (bRemoved) {
            for (const auto to = before + removed; before != to; ++before) Changed(before->reach);
        } else {
            ChangedBetween(*before++, *after++);
        }
    }
    for (; before != oldEnd; ++before) Changed(before->reach);
    for (; after != newEnd; ++after) Changed(after->reach);
}

void Renderer::ChangedBetween(const Stamp& old, const Stamp& now) {
    const bool bAlike =
        old.bitmap && now.bitmap && old.tint == now.tint && SDL_RectEquals(&old.clip, &now.clip);
    if (bAlike && old.bPixelForPixel && now.bPixelForPixel && ChangedPixels(old, now)) return;
    // A smoothed picture that turns into another of its size in the same place, as a mirrored figure takes
    // its next pose, changes only around where the two differ.
    if (bAlike && !old.bPixelForPixel && !now.bPixelForPixel && old.place == now.place) {
        if (const std::optional<SDL_Rect> differ = Difference(*old.bitmap, *now.bitmap)) {
            Changed(Overlap(PartReach(*now.bitmap, now.place, *differ), now.clip));
            return;
        }
    }
    // A bar that fills or empties changes only at its end: the rest of it is as it was.
    const SDL_Rect& a = old.reach;
    const SDL_Rect& b = now.reach;
    if (!old.bitmap && !now.bitmap && old.tint == now.tint && !SDL_RectEmpty(&a) && !SDL_RectEmpty(&b)) {
        if (a.y == b.y && a.h == b.h && (a.x == b.x || a.x + a.w == b.x + b.w)) {
            const int left = a.x == b.x ? a.x + std::min(a.w, b.w) : std::min(a.x, b.x);
            Changed({left, a.y, std::abs(a.w - b.w), a.h});
            return;
        }
        if (a.x == b.x && a.w == b.w && (a.y == b.y || a.y + a.h == b.y + b.h)) {
            const int top = a.y == b.y ? a.y + std::min(a.h, b.h) : std::min(a.y, b.y);
            Changed({a.x, top, a.w, std::abs(a.h - b.h)});
            return;
        }
    }
    Changed(a);
    Changed(b);
}

bool Renderer::ChangedPixels(const Stamp& old, const Stamp& now) {
    // Where both show the same pixel, whatever lies below and above looks as it did: a picture that takes
    // another pose, or that moves by whole pixels, as a cloud drifts or a figure walks, changes only where
    // its pixels differ from those that were there. Shifted by a pixel, a cloud of flat colours changes along
    // its outlines alone, so what changed is gathered block by block rather than in one rectangle round it
    // all.
    const SDL_Point from{ToInt(old.place.corner.x), ToInt(old.place.corner.y)};
    const SDL_Point to{ToInt(now.place.corner.x), ToInt(now.place.corner.y)};
    SDL_Rect area;
    SDL_UnionRect(&old.reach, &now.reach, &area);
    if (SDL_RectEmpty(&area)) return true;
    if (area.w * area.h > MOST_COMPARED || std::abs(to.x - from.x) > MOST_SHIFTED ||
        std::abs(to.y - from.y) > MOST_SHIFTED) {
        return false;
    }

    const int firstColumn = area.x / BLOCK;
    const int columns = (area.x + area.w - 1) / BLOCK - firstColumn + 1;
    const int firstRow = area.y / BLOCK;
    differing_.assign(static_cast<std::size_t>(columns * ((area.y + area.h - 1) / BLOCK - firstRow + 1)), {});
    // The row of either that lies on a row of the frame, and its pixel at a point of the frame: clear beyond
    // the bitmap.
    const auto rowOf = [](const Bitmap& bitmap, SDL_Point corner, int y) {
        return y >= corner.y && y < corner.y + bitmap.height ? bitmap.Row(y - corner.y) : nullptr;
    };
    const auto at = [](const Pixel* row, const Bitmap& bitmap, int left, int x) {
        return row && x >= left && x < left + bitmap.width ? row[x - left] : Pixel{0};
    };
    const int bothLeft = std::max(from.x, to.x);
    const int bothRight = std::min(from.x + old.bitmap->width, to.x + now.bitmap->width);
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Pixel* const before = rowOf(*old.bitmap, from, y);
        const Pixel* const after = rowOf(*now.bitmap, to, y);
        for (int column = 0; column < columns; ++column) {
            const int left = std::max(area.x, (firstColumn + column) * BLOCK);
            const int right = std::min(area.x + area.w, (firstColumn + column + 1) * BLOCK);
            int first = left;
            int last = right - 1;
            if (before && after && left >= bothLeft && right <= bothRight) {
                // Most of the way both lie there, and their rows are compared as they are.
                const auto span =
                    DifferingSpan(before + (left - from.x), after + (left - to.x), right - left);
                if (!span) continue;
                first = left + span->first;
                last = left + span->second;
            } else {
                const auto differs = [&](int x) {
                    return at(before, *old.bitmap, from.x, x) != at(after, *now.bitmap, to.x, x);
                };
                while (first < right && !differs(first)) ++first;
                if (first == right) continue;
                while (!differs(last)) --last;
            }
            const SDL_Rect differ{first, y, last - first + 1, 1};
            SDL_Rect& block = differing_[static_cast<std::size_t>((y / BLOCK - firstRow) * columns + column)];
            SDL_UnionRect(&block, &differ, &block);
        }
    }
    for (const SDL_Rect& differ : differing_) Changed(differ);
    return true;
}

void Renderer::Changed(const SDL_Rect& reach) {
    if (SDL_RectEmpty(&reach)) return;
    reaches_.push_back(reach);
    changed_.Add(reach);
}

void Renderer::Repaint() {
    const SDL_Rect whole{0, 0, target_.width, target_.height};
    const auto isLarge = [&](const SDL_Rect& area) {
        return area.w * area.h * LARGE_SHARE >= whole.w * whole.h;
    };
    for (const SDL_Rect& area : changed_.Areas()) {
        if (!isLarge(area)) continue;
        drawn_.push_back(Overlap(area, whole));
        RepaintWhole(drawn_.back());
    }
    // Elsewhere a block is drawn again only over what changed within it, which is often much less than the
    // area that it lies in: the space between the puffs of a plume of smoke, or beside a cloud.
    blocksChanged_.clear();
    // Those drawn so far are the large areas, within the frame.
    const auto larges = static_cast<std::ptrdiff_t>(drawn_.size());
    const auto drawnWhole = [&](const SDL_Rect& part) {
        return std::any_of(drawn_.begin(), drawn_.begin() + larges, [&](const SDL_Rect& area) {
            return part.x >= area.x && part.y >= area.y && part.x + part.w <= area.x + area.w &&
                   part.y + part.h <= area.y + area.h;
        });
    };
    for (const SDL_Rect& changed : reaches_) {
        // A reach may lie across the edge of a large area, where joining the two would have drawn too much
        // more: its blocks that are not wholly within the area are drawn as any others.
        const SDL_Rect reach = Overlap(changed, whole);
        if (drawnWhole(reach)) continue;
        ForEachBlock(reach, [&](std::size_t at, const SDL_Rect& square) {
            const SDL_Rect inside = Overlap(reach, square);
            if (drawnWhole(inside)) return;
            SDL_Rect& part = blocks_[at].part;
            if (SDL_RectEmpty(&part)) {
                blocksChanged_.push_back(at);
                part = inside;
            } else {
                SDL_UnionRect(&part, &inside, &part);
            }
        });
    }
    if (blocksChanged_.empty()) return;
    std::ranges::sort(blocksChanged_);
    // Each stamp is listed in the changed blocks that it reaches, looked for row by row among those that
    // changed: a picture of the ground covers hundreds of blocks, of which a few changed.
    const auto columns = static_cast<std::size_t>(columns_);
    rowStarts_.assign(blocks_.size() / columns + 1, 0);
    for (const std::size_t at : blocksChanged_) ++rowStarts_[at / columns + 1];
    std::partial_sum(rowStarts_.begin(), rowStarts_.end(), rowStarts_.begin());
    for (std::uint32_t at = 0; at < stamps_.size(); ++at) {
        const SDL_Rect part = Overlap(stamps_[at].reach, whole);
        if (SDL_RectEmpty(&part)) continue;
        const auto left = static_cast<std::size_t>(part.x / BLOCK);
        const auto right = static_cast<std::size_t>((part.x + part.w - 1) / BLOCK);
        const auto bottom = static_cast<std::size_t>((part.y + part.h - 1) / BLOCK);
        for (auto row = static_cast<std::size_t>(part.y / BLOCK); row <= bottom; ++row) {
            const auto end = blocksChanged_.begin() + static_cast<std::ptrdiff_t>(rowStarts_[row + 1]);
            auto block =
                std::lower_bound(blocksChanged_.begin() + static_cast<std::ptrdiff_t>(rowStarts_[row]), end,
                                 row * columns + left);
            for (; block != end && *block <= row * columns + right; ++block)
                blocks_[*block].over.push_back(at);
        }
    }
    for (const std::size_t at : blocksChanged_) {
        Block& block = blocks_[at];
        const int column = static_cast<int>(at) % columns_;
        const int row = static_cast<int>(at) / columns_;
        RepaintBlock(block, Overlap({column * BLOCK, row * BLOCK, BLOCK, BLOCK}, whole));
        // Side by side in a row of blocks, the same rows of pixels go to the window as one.
        SDL_Rect* const left = drawn_.empty() ? nullptr : &drawn_.back();
        if (left && left->y == block.part.y && left->h == block.part.h && left->x + left->w == block.part.x) {
            left->w += block.part.w;
        } else {
            drawn_.push_back(block.part);
        }
        block.part = {};
        block.over.clear();
    }
}

void Renderer::ForEachBlock(const SDL_Rect& area, const auto& visit) const {
    const SDL_Rect part = Overlap(area, {0, 0, target_.width, target_.height});
    if (SDL_RectEmpty(&part)) return;
    for (int row = part.y / BLOCK; row <= (part.y + part.h - 1) / BLOCK; ++row) {
        for (int column = part.x / BLOCK; column <= (part.x + part.w - 1) / BLOCK; ++column) {
            visit(static_cast<std::size_t>(row * columns_ + column),
                  SDL_Rect{column * BLOCK, row * BLOCK, BLOCK, BLOCK});
        }
    }
}

void Renderer::RepaintWhole(const SDL_Rect& area) {
    Canvas canvas(target_);
    canvas.Fill(area, BAR_COLOR);
    for (const Stamp& stamp : stamps_) DrawStamp(canvas, stamp, area);
}

void Renderer::RepaintBlock(Block& block, const SDL_Rect& square) {
    const auto stampAt = [&](std::size_t at) -> const Stamp& { return stamps_[block.over[at]]; };
    const bool bKeptHolds =
        block.kept.size() <= block.over.size() &&
        std::equal(block.kept.begin(), block.kept.end(), block.over.begin(),
                   [&](std::uint64_t kept, std::uint32_t at) { return kept == stamps_[at].serial; });
    if (!bKeptHolds) block.kept.clear();
    std::size_t still = 0;
    while (still < block.over.size() && stampAt(still).stillFrames >= STILL_FRAMES) ++still;

    Canvas canvas(target_);
    const auto begin = [&](const SDL_Rect& area) {
        if (block.kept.empty()) {
            canvas.SetClip(area);
            canvas.Fill(area, BAR_COLOR);
            return;
        }
        CopyArea(PixelRows(kept_), target_, area);
    };
    if (still > block.kept.size()) {
        // More stands still than is kept: the whole block is drawn, and kept up to there.
        begin(square);
        for (std::size_t at = block.kept.size(); at < still; ++at) DrawStamp(canvas, stampAt(at), square);
        CopyArea(target_, PixelRows(kept_), square);
        block.kept.resize(still);
        for (std::size_t at = 0; at < still; ++at) block.kept[at] = stampAt(at).serial;
        for (std::size_t at = still; at < block.over.size(); ++at) DrawStamp(canvas, stampAt(at), square);
        return;
    }
    begin(block.part);
    for (std::size_t at = block.kept.size(); at < block.over.size(); ++at)
        DrawStamp(canvas, stampAt(at), block.part);
}

void Renderer::DrawStamp(Canvas& canvas, const Stamp& stamp, const SDL_Rect& area) const {
    if (!SDL_HasIntersection(&stamp.reach, &area)) return;
    canvas.SetClip(Overlap(stamp.reach, area));
    if (!stamp.bitmap) {
        canvas.Fill(stamp.reach, stamp.tint);
    } else if (stamp.bPixelForPixel) {
        canvas.Draw(*stamp.bitmap, ToInt(stamp.place.corner.x), ToInt(stamp.place.corner.y), stamp.tint);
    } else if (stamp.bMirrored) {
        canvas.DrawMirrored(*stamp.bitmap, ToInt(stamp.place.corner.x) - stamp.bitmap->width,
                            ToInt(stamp.place.corner.y), stamp.tint);
    } else {
        canvas.Draw(*stamp.bitmap, stamp.place, stamp.tint);
    }
}

void Renderer::ForgetKept() {
    for (Block& block : blocks_) block.kept.clear();
}

}  // namespace ember
