/*
 * Renders sprites by name and compares the raw bytes of the pictures, to show that each is
 * painted, unlike the others, stretched to the size asked for and captioned when a font is found.
 * The fixture loads the sprite book once for each test and hands it to the raster.
 */
#include <gmock/gmock.h>

#include <map>

#include "backend/SvgRaster.h"

namespace ember {
namespace {

class SvgRasterTest : public testing::Test {
protected:
    // Takes whole rows by pitch, including any padding at their ends.
    static std::string Pixels(const SDL_Surface& surface) {
        return {static_cast<const char*>(surface.pixels),
                static_cast<std::size_t>(surface.pitch * surface.h)};
    }

    // Declared before `raster_`, which is built from it.
    const SpriteBook book_{"assets/art"};
    SvgRaster raster_{book_};
};

TEST_F(SvgRasterTest, EverySpriteIsAPictureOfItsOwn) {
    constexpr int SIDE = 96;
    EXPECT_THAT(book_.Problems(), testing::IsEmpty());
    ASSERT_FALSE(book_.Names().empty());
    std::map<std::string, std::string> nameByPixels;
    for (const std::string& name : book_.Names()) {
        const auto picture = raster_.Render(name, SIDE, SIDE);
        ASSERT_TRUE(picture) << name << ": " << SDL_GetError();
        const std::string pixels = Pixels(*picture);
        EXPECT_NE(pixels.find_first_not_of('\0'), std::string::npos) << name << " is blank";
        // When the pixels are already known, emplace inserts nothing and returns the earlier
        // entry, which names the twin.
        const auto [first, bNew] = nameByPixels.emplace(pixels, name);
        EXPECT_TRUE(bNew) << name << " is the same picture as " << first->second;
    }
}

TEST_F(SvgRasterTest, StretchesToFillAnySize) {
    const auto picture = raster_.Render("pvpEventNoticeAntiZ", 90, 30);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 90);
    EXPECT_EQ(picture->h, 30);
    EXPECT_GT(static_cast<unsigned char>(Pixels(*picture).back()), 200) << "the far corner is not painted";
    // A width of zero and an unknown name both give no picture.
    EXPECT_FALSE(raster_.Render("hero1", 0, 30));
    EXPECT_FALSE(raster_.Render("noSuchSprite", 30, 30));
}

TEST_F(SvgRasterTest, DrawsCaptionsWhenItHasTheFont) {
    const auto titled = raster_.Render("dealBannerWinter", 300, 100);
    const auto bare = SvgRaster(book_, "no-such-font.ttf").Render("dealBannerWinter", 300, 100);
    ASSERT_TRUE(titled && bare);
    // Compared first, so a failure does not print raw pixels.
    EXPECT_TRUE(Pixels(*titled) != Pixels(*bare));
}

}  // namespace
}  // namespace ember
