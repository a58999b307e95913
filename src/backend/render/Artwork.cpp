/*
 * Makes the bitmaps for what is drawn and keeps them between frames. A subject with a pixel size
 * is the key: Exact looks it up and, on a miss, has Make produce lettering, a fill, or a sliced,
 * tiled or plain picture. Sliced and tiled ones are assembled from a plain picture that comes
 * through Exact too. Near may answer with a kept bitmap of another size and put the exact one off,
 * so EndFrame must close each frame: it hands the caches their budgets and passes on the list of
 * what was put off.
 */
#include "backend/render/Artwork.h"

#include <utility>

#include "backend/render/Canvas.h"
#include "backend/render/UnicodeText.h"
#include "backend/render/Viewport.h"
#include "backend/system/Report.h"

namespace ember {
namespace {

// In screenfuls.
constexpr std::size_t PICTURE_BUDGET = 4;
constexpr std::size_t PACKED_BUDGET = 5;
constexpr std::size_t LABEL_BUDGET = 1;
constexpr std::size_t LEAST_BUDGET_BYTES = 3 << 20;
constexpr std::size_t MOST_BUDGET_BYTES = 32 << 20;

/// How much smaller or larger than the size wanted a kept one may be.
constexpr float LEAST_NEAR = 0.7F;
constexpr int MOST_NEAR = 3;
/// Odd, with its bits well spread.
constexpr std::size_t HASH_FACTOR = 0x9E3779B97F4A7C15ULL;

int Times(float length, float factor) {
    return std::max(1, Viewport::Nearest(length * factor));
}

/// For each of `length` places, the one of `sourceLength` that it shows: both borders as they are, the rest
/// stretched.
std::vector<int> SliceMap(int length, int sourceLength, int border) {
    // Neither border may pass the middle of either length: with 5 places and a border of 4, it is
    // cut to 2.
    border = std::min({border, sourceLength / 2, length / 2});
    std::vector<int> map(static_cast<std::size_t>(length));
    for (int at = 0; int& source : map) {
        if (at < border) {
            source = at;
        } else if (at >= length - border) {
            source = sourceLength - (length - at);
        } else {
            // Measures from the middle of each place, in half steps. For 10 places, a source of 6
            // and a border of 2, places 2 to 4 show source 2 and places 5 to 7 show source 3.
            const std::int64_t halfSteps = 2 * (at - border) + 1;
            source = border +
                     static_cast<int>(halfSteps * (sourceLength - 2 * border) / (2 * (length - 2 * border)));
        }
        ++at;
    }
    return map;
}

}  // namespace

std::size_t Artwork::KeyHash::operator()(const Key& key) const {
    const Subject& subject = key.subject;
    std::size_t hash = subject.sprite.Hash();
    for (const std::size_t part :
         {static_cast<std::size_t>(subject.kind), static_cast<std::size_t>(subject.border),
          static_cast<std::size_t>(subject.ownWidth), static_cast<std::size_t>(subject.ownHeight),
          std::hash<const TextLayout*>{}(subject.text.get()), static_cast<std::size_t>(key.width),
          static_cast<std::size_t>(key.height)}) {
        // Whatever is mixed in must also count in the key's equality, or equal keys could hash
        // differently. Text counts by the address of its layout, not by its words.
        hash = hash * HASH_FACTOR + part;
    }
    return hash;
}

Artwork::Artwork(const std::string& artFolder) : book_(artFolder) {}

std::optional<Vec2> Artwork::SpriteSize(const Sprite& sprite) {
    // The entry is made even for an unknown name and then stays empty, so the book is asked, and
    // the lack reported, once per name.
    const auto [entry, bNew] = sizes_.try_emplace(sprite.Name());
    if (bNew && sprite) {
        if (const auto size = book_.NativeSize(sprite.Name())) {
            entry->second = Vec2{size->width, size->height};
        } else {
            unknown_.insert(sprite.Name());
            Report("there is no picture \"" + sprite.Name() + "\"");
        }
    }
    return entry->second;
}

std::optional<std::string> Artwork::Composed(std::string_view text) {
    return ComposedText(text);
}

std::vector<std::uint8_t> Artwork::Levels(std::u32string_view text) {
    return BidiLevels(text);
}

const Bitmap& Artwork::Exact(const Subject& subject, int width, int height) {
    const Key key{subject, width, height};
    // Making a sliced or tiled picture calls Exact again for its source, so one Get can run inside
    // another.
    return CacheOf(subject).Get(key, [&] {
        Bitmap made = Make(key);
        made.FindInk();
        return made;
    });
}

const Bitmap& Artwork::Near(const Subject& subject, int width, int height) {
    Cache& cache = CacheOf(subject);
    const Key key{subject, width, height};
    if (const Bitmap* const exact = cache.Find(key)) return *exact;
    // A size put off last frame and wanted again is made now. While a picture keeps growing or
    // shrinking, its key changes each frame and a near size will do.
    if (putOffLastFrame_.contains(key)) return Exact(subject, width, height);

    const int leastHeight = Times(static_cast<float>(height), LEAST_NEAR);
    // Starts from the full width and then from 0.7 of it: for a width of 100, from 100 and then
    // from 70.
    for (const int leastWidth : {width, Times(static_cast<float>(width), LEAST_NEAR)}) {
        const Key* const kept = cache.KeyFrom({subject, leastWidth, 0});
        if (!kept || kept->subject != subject || kept->height < leastHeight) continue;
        // Too large only if both sides are. The division drops the remainder, so for a wanted
        // width of 100, a kept 302 still passes and 303 does not.
        if (kept->width / MOST_NEAR > width && kept->height / MOST_NEAR > height) continue;
        putOff_.insert(key);
        return *cache.Find(*kept);
    }
    return Exact(subject, width, height);
}

void Artwork::EndFrame(std::size_t screenPixels, std::span<const Bitmap* const> shown) {
    const auto budget = [&](std::size_t screenfuls) {
        // With four-byte pixels, a 1280 x 720 screen gives pictures about 14 MiB and labels about
        // 3.5 MiB. The limits matter for very small and very large screens.
        return std::clamp(screenfuls * screenPixels * sizeof(Pixel), LEAST_BUDGET_BYTES, MOST_BUDGET_BYTES);
    };
    pictures_.EndFrame(budget(PICTURE_BUDGET), shown);
    packed_.EndFrame(budget(PACKED_BUDGET));
    labels_.EndFrame(budget(LABEL_BUDGET), shown);
    lettering_.EndFrame();
    // Keeps just this frame's list, so a size that was not put off again is forgotten.
    putOffLastFrame_ = std::exchange(putOff_, {});
}

Bitmap Artwork::Make(const Key& key) {
    const Subject& subject = key.subject;
    if (subject.text) return lettering_.Render(*subject.text, key.width, key.height);
    if (subject.kind == DrawItem::Kind::Fill) return {key.width, key.height, ~Pixel{0}};
    // Text and fills need no sprite and are settled above. Unknown sprites must stop here, because
    // Magnified takes the size with value(), which throws if there is none.
    if (!SpriteSize(subject.sprite)) return {};
    if (subject.kind == DrawItem::Kind::Sliced) return Slice(key);
    return subject.kind == DrawItem::Kind::Tiled ? Tile(key) : Picture(key);
}

Bitmap Artwork::Picture(const Key& key) {
    // While the packed copy is kept, a picture that has left its cache can be unpacked instead of
    // being rasterised again.
    return packed_.Get(key, [&] { return PackedBitmap(Rasterise(key)); }).Unpack();
}

Bitmap Artwork::Rasterise(const Key& key) {
    const std::string& sprite = key.subject.sprite.Name();
    if (const auto surface = raster_.Render(sprite, key.width, key.height)) return Bitmap(*surface);
    if (unknown_.insert(sprite).second) Report("cannot draw \"" + sprite + "\": " + SDL_GetError());
    return {};
}

Bitmap Artwork::Slice(const Key& key) {
    const Subject& subject = key.subject;
    const auto border = static_cast<float>(subject.border);
    // Pixels per unit, taken from the longer sides. An item of 100 x 50 with a border of 10, shown
    // at 300 x 50, starts at 3 and is cut to 50 / 20 = 2.5, which makes the borders 25 pixels.
    float magnification = static_cast<float>(std::max(key.width, key.height)) /
                          static_cast<float>(std::max({subject.ownWidth, subject.ownHeight, 1}));
    // Where the borders would overlap they shrink, which keeps a short bar's ends round.
    if (border > 0)
        magnification =
            std::min(magnification, static_cast<float>(std::min(key.width, key.height)) / (2 * border));
    const Bitmap& source = Magnified(subject.sprite, magnification);
    if (source.pixels.empty()) return {};

    const int borderPixels = Viewport::Nearest(border * magnification);
    // The columns are the same for every row, so they are worked out once.
    const std::vector<int> columns = SliceMap(key.width, source.width, borderPixels);
    Bitmap sliced(key.width, key.height);
    Pixel* pixel = sliced.pixels.data();
    for (const int row : SliceMap(key.height, source.height, borderPixels)) {
        for (const int column : columns) *pixel++ = source.Row(row)[column];
    }
    return sliced;
}

Bitmap Artwork::Tile(const Key& key) {
    // An item 200 wide shown over 400 pixels gives 2, so a sprite 50 wide makes tiles of 100
    // pixels, four across.
    const float magnification =
        static_cast<float>(key.width) / static_cast<float>(std::max(key.subject.ownWidth, 1));
    const Bitmap& tile = Magnified(key.subject.sprite, magnification);
    // An empty tile would give the loops below no step to advance by.
    if (tile.pixels.empty()) return {};
    Bitmap tiled(key.width, key.height);
    Canvas canvas(tiled);
    for (int y = 0; y < key.height; y += tile.height) {
        for (int x = 0; x < key.width; x += tile.width) canvas.Draw(tile, x, y);
    }
    return tiled;
}

const Bitmap& Artwork::Magnified(const Sprite& sprite, float magnification) {
    const Vec2 size = SpriteSize(sprite).value();
    // The subject holds nothing but the sprite, so sliced and tiled items that need it at the same
    // size share one source.
    return Exact({.sprite = sprite}, Times(size.x, magnification), Times(size.y, magnification));
}

}  // namespace ember
