/*
 * Pins down the shared helpers for random draws, the clock, colours and digests. Draws come from a
 * script or a seed and the time from the player's clock, so each expected value is exact.
 */
#include <climits>

#include "data/FakePlayer.h"
#include "data/MathLibrary.h"
#include "data/ScriptedDraws.h"

namespace ember {
namespace {

// The width is high minus low plus one. 9 modulo 5 is 4, which gives 5 between 1 and 5. The full
// int range is 2^32 wide, more than 32 bits hold. With fractions the width is 1.5, so a draw of 1
// stays 1, above the upper bound, and a draw of 2 leaves 0.5.
TEST(MathLibrary, DrawsAreTheRawDrawModuloTheWidth) {
    const ScriptedDraws draws{9, 9, 123, 5, 21, 1, 2};
    EXPECT_EQ(MathLibrary::Randomize(1, 5), 5);
    EXPECT_EQ(MathLibrary::Randomize(5, 1), 5);
    EXPECT_EQ(MathLibrary::Randomize(7, 7), 7);
    EXPECT_EQ(MathLibrary::Randomize(INT_MIN, INT_MAX), INT_MIN + 5);
    EXPECT_EQ(MathLibrary::Randomize(10.0, 0.0), 10);
    EXPECT_EQ(MathLibrary::Randomize(0.0, 0.5), 1);
    EXPECT_EQ(MathLibrary::Randomize(0.0F, 0.5F), 0.5F);
}

// Each call seeds anew, so the order in which the compiler evaluates the two arguments does not
// matter.
TEST(MathLibrary, ASeedReplays) {
    const auto firstDrawOf = [](unsigned seed) {
        MathLibrary::Seed(seed);
        return MathLibrary::Randomize(0, 1'000'000);
    };
    EXPECT_EQ(firstDrawOf(4), firstDrawOf(4));
    EXPECT_NE(firstDrawOf(4), firstDrawOf(5));
}

TEST(MathLibrary, HalfSecondsGoToTheEvenNeighbour) {
    FakePlayer player;
    for (const auto& [now, seconds] : {std::pair{2.5, 2.0}, {3.5, 4.0}, {2.6, 3.0}}) {
        player.clock.Set(now);
        EXPECT_EQ(MathLibrary::GetNowInSeconds(), seconds);
    }
}

// Prefixes are dropped. With seven or nine digits the extra ones are ignored and the colour is
// opaque, while with eight the last two are the alpha: C8 is 200 of 255. Writing a colour back
// leaves the alpha out.
TEST(MathLibrary, ColoursHaveAnAlphaOnlyWithEightDigits) {
    for (const char* hex : {"FF363BFF", "#ff363b", "0xFF363BFF", "FF363B0", "FF363B000"}) {
        EXPECT_EQ(MathLibrary::HexToColor(hex), Color::Rgb(0xFF363B)) << hex;
    }
    EXPECT_FLOAT_EQ(MathLibrary::HexToColor("#4049FFC8").a, 200.0F / 255);
    EXPECT_EQ(MathLibrary::ColorToHex(MathLibrary::HexToColor("0a49ffc8")), "0A49FF");
    EXPECT_ANY_THROW(MathLibrary::HexToColor("FF36"));
}

TEST(MathLibrary, Md5MatchesTheReferenceDigests) {
    EXPECT_EQ(MathLibrary::GetMd5Hash(""), "");
    EXPECT_EQ(MathLibrary::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MathLibrary::GetMd5Hash("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
}

}  // namespace
}  // namespace ember
