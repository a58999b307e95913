#include "backend/render/Renderer.h"

#include <numbers>

namespace ember {
namespace {

using Kind = DrawItem::Kind;

constexpr Color BAR_COLOR = Color::Rgb(0x12161D);
/// In screenfuls. Anything larger is made smaller and stretched.
constexpr float LARGEST_BITMAP = 3;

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
    Subject subject{.kind = item.kind, .sprite = item.sprite.name, .text = item.text};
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

}  // namespace

bool Renderer::Stamp::operator==(const Stamp& other) const {
    return bitmap == other.bitmap && place == other.place && SDL_RectEquals(&reach, &other.reach) &&
           tint == other.tint;
}

SDL_Rect Renderer::Draw(const DrawList& list, int width, int height) {
    const bool bResized = width != frame_.width || height != frame_.height;
    const bool bWhole = std::exchange(bStale_, false) || bResized;
    if (!bWhole && !bRough_ && list == list_) return {};
    if (bResized) frame_ = Bitmap(width, height);
    list_ = list;
    bRough_ = false;

    const Viewport viewport(width, height);
    std::vector<Stamp> stamps;
    stamps.reserve(list.size());
    for (const DrawItem& item : list) stamps.push_back(StampOf(item, viewport));
    const SDL_Rect changed = bWhole ? SDL_Rect{0, 0, width, height} : ChangesTo(stamps);
    stamps_ = std::move(stamps);
    Repaint(changed);

    const SDL_Rect screen = viewport.ToPixels(SCREEN_RECT);
    artwork_.EndFrame(static_cast<std::size_t>(screen.w * screen.h));
    return changed;
}

Renderer::Stamp Renderer::StampOf(const DrawItem& item, const Viewport& viewport) {
    const SDL_Rect clip = viewport.ToPixels(item.clip);
    if (item.kind == Kind::Fill && item.rotation == 0) {
        return {.reach = Overlap(viewport.ToPixels(item.rect), clip), .tint = item.color};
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
    bRough_ |= bitmap.width != size.x || bitmap.height != size.y;

    // On whole pixels a bitmap stays as sharp as it was made, mirrored or not.
    const SDL_Point whole = WholePixels(shown);
    const bool bSnaps = item.rotation == 0 && bitmap.width == whole.x && bitmap.height == whole.y;
    if (bSnaps) {
        place = {{std::floor(place.corner.x + 0.5F), std::floor(place.corner.y + 0.5F)},
                 {std::copysign(static_cast<float>(whole.x), place.across.x), 0},
                 {0, std::copysign(static_cast<float>(whole.y), place.down.y)}};
    }
    return {&bitmap, place, Overlap(place.Reach(), clip), item.color,
            bSnaps && item.scale.x > 0 && item.scale.y > 0};
}

SDL_Rect Renderer::ChangesTo(const std::vector<Stamp>& stamps) const {
    // What both frames end with is left out, so that one stamp more or less does not shift all that follow.
    const auto [oldEnd, newEnd] =
        std::mismatch(stamps_.rbegin(), stamps_.rend(), stamps.rbegin(), stamps.rend());
    const auto oldCount = static_cast<std::size_t>(stamps_.rend() - oldEnd);
    const auto newCount = static_cast<std::size_t>(stamps.rend() - newEnd);
    SDL_Rect changed{};
    for (std::size_t at = 0; at < std::max(oldCount, newCount); ++at) {
        if (at < oldCount && at < newCount && stamps_[at] == stamps[at]) continue;
        if (at < oldCount) SDL_UnionRect(&changed, &stamps_[at].reach, &changed);
        if (at < newCount) SDL_UnionRect(&changed, &stamps[at].reach, &changed);
    }
    return changed;
}

void Renderer::Repaint(const SDL_Rect& area) {
    Canvas canvas(frame_);
    canvas.Fill(area, BAR_COLOR);
    for (const Stamp& stamp : stamps_) {
        if (!SDL_HasIntersection(&stamp.reach, &area)) continue;
        canvas.SetClip(Overlap(stamp.reach, area));
        if (!stamp.bitmap) {
            canvas.Fill(stamp.reach, stamp.tint);
        } else if (stamp.bPixelForPixel) {
            canvas.Draw(*stamp.bitmap, ToInt(stamp.place.corner.x), ToInt(stamp.place.corner.y), stamp.tint);
        } else {
            canvas.Draw(*stamp.bitmap, stamp.place, stamp.tint);
        }
    }
}

}  // namespace ember
