#pragma once

#include <compare>
#include <map>
#include <set>
#include <span>
#include <unordered_set>

#include "backend/SvgRaster.h"
#include "backend/render/Lettering.h"
#include "backend/render/PackedBitmap.h"
#include "platform/services/Graphics.h"

namespace ember {

/// What a bitmap shows, whatever its size.
struct Subject {
    DrawItem::Kind kind = DrawItem::Kind::Picture;
    Sprite sprite;
    /// For a sliced or tiled sprite, in its object's own units.
    int border = 0;
    int ownWidth = 0;
    int ownHeight = 0;
    std::shared_ptr<const TextLayout> text;

    auto operator<=>(const Subject&) const = default;
};

/// The game's pictures and type as bitmaps, each made at the size it is shown and kept within a budget.
/// An unknown sprite is an empty bitmap, and is reported once.
class Artwork final : public Graphics {
public:
    /// Throws when the fonts are missing.
    explicit Artwork(const std::string& artFolder);

    std::optional<Vec2> SpriteSize(const Sprite& sprite) override;
    /// Whether the sprite has a picture, without counting it among the unknown ones when it has none.
    bool Knows(const std::string& name) const { return book_.NativeSize(name).has_value(); }
    float Advance(char32_t character, bool bBold) override {
        return lettering_.Face(bBold).Advance(character);
    }
    std::optional<std::string> Composed(std::string_view text) override;
    std::vector<std::uint8_t> Levels(std::u32string_view text) override;
    bool Shape(std::u32string_view run, bool bRightToLeft, bool bBold,
               std::vector<ShapedGlyph>& glyphs) override {
        return lettering_.Face(bBold).Shape(run, bRightToLeft, glyphs);
    }
    Ink InkOf(char32_t character, bool bBold) override { return lettering_.Face(bBold).InkOf(character); }
    Ink InkOf(const ShapedGlyph& glyph, bool bBold) override {
        return lettering_.Face(bBold).InkOf(glyph.font, glyph.index);
    }

    /// The bitmap lasts until the end of the next frame, or for as long as it is shown.
    const Bitmap& Exact(const Subject& subject, int width, int height);
    /// For something that may be growing or shrinking: a kept size near that one will do, until the same size
    /// is asked for in two frames running.
    const Bitmap& Near(const Subject& subject, int width, int height);

    /// The budget goes by the number of pixels that the game's screen has. The bitmaps `shown` are kept,
    /// though this frame did not ask for them.
    void EndFrame(std::size_t screenPixels, std::span<const Bitmap* const> shown = {});
    std::size_t Bytes() const { return pictures_.Bytes() + packed_.Bytes() + labels_.Bytes(); }
    /// Goes up whenever a bitmap that Exact or Near gave is let go, after which its address may be another's.
    std::uint64_t Drops() const { return pictures_.Drops() + labels_.Drops(); }
    /// The sprites that were asked for and could not be had.
    const std::set<std::string>& Unknown() const { return unknown_; }

private:
    struct Key {
        Subject subject;
        int width;
        int height;

        auto operator<=>(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    using Cache = BoundedCache<Key, Bitmap, KeyHash>;

    Cache& CacheOf(const Subject& subject) { return subject.text ? labels_ : pictures_; }
    Bitmap Make(const Key& key);
    Bitmap Picture(const Key& key);
    Bitmap Rasterise(const Key& key);
    Bitmap Slice(const Key& key);
    Bitmap Tile(const Key& key);
    const Bitmap& Magnified(const Sprite& sprite, float magnification);

    SpriteBook book_;
    SvgRaster raster_{book_};
    Lettering lettering_;
    std::map<std::string, std::optional<Vec2>> sizes_;
    std::set<std::string> unknown_;
    /// Labels come and go with every counter's tick; apart, they cannot crowd out the pictures.
    Cache pictures_;
    Cache labels_;
    /// Every screen's pictures fit here, so that coming back to one rasterises nothing.
    BoundedCache<Key, PackedBitmap, KeyHash> packed_;
    std::unordered_set<Key, KeyHash> putOff_;
    std::unordered_set<Key, KeyHash> putOffLastFrame_;
};

}  // namespace ember
