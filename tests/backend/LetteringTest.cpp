#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "backend/render/Artwork.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/widgets/Typesetter.h"
#include "support/TempFolder.h"

namespace ember {
namespace {

/// In a private use plane: no font has it, so it is the game's font's box.
constexpr char32_t NO_FONT_HAS = 0x10FFFD;
constexpr char32_t NOR_THIS = 0x10FFFC;
constexpr int SIZE = 60;

/// The characters of names in other scripts, which the game's own font lacks.
constexpr struct {
    char32_t character;
    const char* what;
} FOREIGN[] = {
    {U'中', "Chinese"}, {U'か', "Japanese"}, {U'한', "Korean"}, {U'😀', "an emoji"}, {U'❤', "a heart"}};

struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;

    bool Empty() const { return right < 0; }
};

class OtherScripts : public testing::Test {
protected:
    using Glyphs = std::vector<TextLayout::Glyph>;

    std::shared_ptr<const TextLayout> Layout(std::string_view text, Vec2 box, TextStyle style = {}) {
        return std::make_shared<TextLayout>(Typeset(text, style, box, artwork));
    }
    /// The label as it is drawn at its own size, over its ink area.
    const Bitmap& Drawn(const std::shared_ptr<const TextLayout>& layout) {
        const Rect area = Lettering::InkArea(*layout);
        return artwork.Exact({.kind = DrawItem::Kind::Text, .text = layout}, ToInt(area.width),
                             ToInt(area.height));
    }
    /// Where the bitmap has ink between two columns.
    static Ink InkOf(const Bitmap& bitmap, int from = 0, int to = 1 << 20) {
        Ink ink;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = std::max(from, 0); x < std::min(to, bitmap.width); ++x) {
                if (bitmap.Row(y)[x] >> 24 == 0) continue;
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
            }
        }
        return ink;
    }
    /// The line that each letter stands on, as a text a line.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines;
        for (std::optional<float> baseline; const TextLayout::Glyph& glyph : layout.glyphs) {
            if (glyph.pen.y != baseline) lines.emplace_back();
            baseline = glyph.pen.y;
            AppendUtf8(lines.back(), glyph.code);
        }
        return lines;
    }

    /// The glyph of a character at the test's size.
    const Glyph& GlyphOf(char32_t character, bool bBold) {
        return lettering.Face(bBold).GlyphOf(character, SIZE * Typeface::STEPS, 0);
    }

    TempFolder art;
    Artwork artwork{art.Path()};
    Lettering lettering;
};

TEST_F(OtherScripts, NamesInOtherScriptsAndEmojiComeFromInstalledFontsAndOnlyTheUnknownAreBoxes) {
    for (const bool bBold : {false, true}) {
        const float box = artwork.Advance(NO_FONT_HAS, bBold);
        const Glyph& boxGlyph = GlyphOf(NO_FONT_HAS, bBold);
        EXPECT_GT(boxGlyph.bitmap.height, SIZE / 2);
        EXPECT_TRUE(GlyphOf(NOR_THIS, bBold).bitmap.pixels == boxGlyph.bitmap.pixels);
        for (const auto& [character, what] : FOREIGN) {
            SCOPED_TRACE(std::string(what) + (bBold ? ", bold" : ""));
            EXPECT_GT(artwork.Advance(character, bBold), 1.5F * box);
            const Glyph& glyph = GlyphOf(character, bBold);
            EXPECT_GT(glyph.bitmap.height, SIZE / 2);
            EXPECT_FALSE(glyph.bitmap.pixels == boxGlyph.bitmap.pixels);
        }
        // A phone's heart comes with a variation selector, which no font should draw as a box.
        EXPECT_EQ(Layout("❤️", {400, 100}, {.bBold = bBold})->bounds.width,
                  Layout("❤", {400, 100}, {.bBold = bBold})->bounds.width);
    }
}

TEST_F(OtherScripts, ALetterFromAnotherFontHasTheLabelsSizeColourAndBaseline) {
    const Color red = Color::Rgb(0xFF0000);
    const auto layout = Layout("H中😀한H", {600, 100}, TextStyle{.size = SIZE, .bBold = false}.Colored(red));
    const Bitmap& bitmap = Drawn(layout);
    const Rect area = Lettering::InkArea(*layout);
    const auto columns = [&](const TextLayout::Glyph& glyph) {
        const int left = ToInt(std::floor(glyph.pen.x - area.x));
        return std::pair{left, left + ToInt(std::ceil(glyph.advance))};
    };
    const int baseline = ToInt(std::round(layout->glyphs[0].pen.y - area.y));
    const auto [hFrom, hTo] = columns(layout->glyphs[0]);
    const Ink capital = InkOf(bitmap, hFrom, hTo);
    ASSERT_FALSE(capital.Empty());
    EXPECT_NEAR(capital.bottom, baseline - 1, 1);

    for (std::size_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto [from, to] = columns(layout->glyphs[i]);
        const Ink ink = InkOf(bitmap, from, to);
        ASSERT_FALSE(ink.Empty());
        EXPECT_NEAR(ink.bottom - ink.top, 0.9 * SIZE, 0.1 * SIZE);
        EXPECT_NEAR(ink.bottom, baseline, 0.12 * SIZE);
        EXPECT_NEAR(ink.top, capital.top, 0.2 * SIZE);
        EXPECT_GT(ink.left, from);
        EXPECT_LE(ink.right, to);
        for (int y = ink.top; y <= ink.bottom; ++y) {
            for (int x = from; x < to; ++x) {
                const Pixel pixel = bitmap.Row(y)[x];
                ASSERT_EQ(pixel & 0xFFFF, 0U) << x << ", " << y;
                ASSERT_EQ(pixel >> 24, (pixel >> 16) & 0xFF) << x << ", " << y;
            }
        }
    }
}

TEST_F(OtherScripts, MixedScriptsWrapAndShrinkByTheirTrueWidths) {
    // Ideographs are square: one font size wide.
    const float em = 40;
    const TextStyle style{.size = 40, .bBold = false};
    const struct {
        const char* text;
        float ems;
        std::vector<std::string> lines;
    } cases[] = {
        {"中文中文 中文中文", 4.5F, {"中文中文", "中文中文"}},
        {"中文 😀😀 한글", 5, {"中文 😀😀", "한글"}},
        {"Ember 燃えさし 😀", 4.5F, {"Ember", "燃えさし", "😀"}},
    };
    for (const auto& [text, ems, lines] : cases) {
        SCOPED_TRACE(text);
        const auto layout = Layout(text, {ems * em, 400}, style);
        EXPECT_EQ(layout->fontSize, 40);
        EXPECT_EQ(Lines(*layout), lines);
        // What is drawn keeps to the box that the layout measured.
        const Ink ink = InkOf(Drawn(layout));
        const float margin = Lettering::InkArea(*layout).x;
        EXPECT_GE(static_cast<float>(ink.left) + margin, -1);
        EXPECT_LE(static_cast<float>(ink.right) + margin, ems * em + 1);
    }

    const auto word = Layout("中文中文中文中文", {4 * em, 40}, style);
    EXPECT_LE(word->fontSize * 8, 4 * em);
    EXPECT_GE(word->fontSize, 19);
    EXPECT_EQ(Lines(*word).size(), 1U);
}

TEST_F(OtherScripts, WithoutTheFontsALabelStillDrawsWithBoxes) {
    // The fixture's fonts are read on threads of their own: let them be read before the list is swapped.
    artwork.Advance(U'中', false);
    lettering.Face(false).Advance(U'中');
    std::ofstream(art.File("fonts.conf")) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const char* const before = std::getenv("FONTCONFIG_FILE");
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("FONTCONFIG_FILE", art.File("fonts.conf").c_str(), 1);
    Artwork bare(art.Path());
    const auto drawn = [&](std::string_view text) {
        const auto layout = std::make_shared<TextLayout>(Typeset(text, {.size = 40}, {400, 60}, bare));
        const Rect area = Lettering::InkArea(*layout);
        return bare.Exact({.kind = DrawItem::Kind::Text, .text = layout}, ToInt(area.width),
                          ToInt(area.height));
    };
    const Bitmap chinese = drawn("Ember 中文");
    const Bitmap boxes = drawn("Ember \U0010FFFD\U0010FFFD");
    kept ? setenv("FONTCONFIG_FILE", kept->c_str(), 1) : unsetenv("FONTCONFIG_FILE");

    EXPECT_EQ(bare.Advance(U'中', false), bare.Advance(NO_FONT_HAS, false));
    EXPECT_FALSE(InkOf(chinese).Empty());
    EXPECT_TRUE(chinese.pixels == boxes.pixels);
}

}  // namespace
}  // namespace ember

namespace ember {
namespace {

/// The characters of a layout as they are seen from left to right, a glyph of many characters or a character
/// of many glyphs once.
std::string Seen(const TextLayout& layout) {
    std::string seen;
    const TextLayout::Glyph* last = nullptr;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (!last || glyph.code != last->code || glyph.pen.y != last->pen.y) AppendUtf8(seen, glyph.code);
        last = &glyph;
    }
    return seen;
}

std::vector<std::string> SeenLines(const TextLayout& layout) {
    std::vector<std::string> lines;
    TextLayout line;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (!line.glyphs.empty() && glyph.pen.y != line.glyphs.back().pen.y) {
            lines.push_back(Seen(line));
            line.glyphs.clear();
        }
        line.glyphs.push_back(glyph);
    }
    if (!line.glyphs.empty()) lines.push_back(Seen(line));
    return lines;
}

TEST_F(OtherScripts, RightToLeftNamesReadByTheBidirectionalAlgorithmAndArabicLettersJoin) {
    const struct {
        const char* name;
        const char* seen;  // from left to right
        bool bJoined;
    } cases[] = {
        {"שלום עולם", "םלוע םולש", false},
        {"محمد علي", "يلع دمحم", true},
        // The paragraph reads as its first strong letter does.
        {"Ali علي 7", "Ali 7 يلع", true},
        {"7 علي Ali", "Ali يلع 7", true},
        {"Ember", "Ember", false},
        // A name set apart among the game's words reads in its own direction, the words in theirs.
        {"#30. \u2068אבי כהן\u2069", "#30. \u2068ןהכ יבא\u2069", false},
        {"#30. אבי כהן", "ןהכ יבא .#30", false},
    };
    for (const bool bBold : {false, true}) {
        for (const auto& [name, seen, bJoined] : cases) {
            SCOPED_TRACE(std::string(name) + (bBold ? ", bold" : ""));
            const auto layout = Layout(name, {600, 100}, TextStyle{.size = SIZE, .bBold = bBold});
            EXPECT_EQ(Seen(*layout), seen);
            // Each glyph stands where the one before it ends.
            for (std::size_t i = 1; i < layout->glyphs.size(); ++i) {
                const auto& [before, glyph] = std::pair(layout->glyphs[i - 1], layout->glyphs[i]);
                if (glyph.code != ' ' && before.code != ' ' && glyph.font == before.font) {
                    EXPECT_NEAR(glyph.pen.x, before.pen.x + before.advance, 0.01);
                }
            }
            // A joined letter is another glyph than the letter alone.
            std::size_t joined = 0;
            for (const TextLayout::Glyph& glyph : layout->glyphs) {
                if (glyph.code < 0x590 || glyph.code > 0x6FF) continue;
                std::string alone;
                AppendUtf8(alone, glyph.code);
                const auto single = Layout(alone, {600, 100}, TextStyle{.size = SIZE, .bBold = bBold});
                ASSERT_EQ(single->glyphs.size(), 1U);
                EXPECT_GE(single->glyphs[0].font, 0);
                if (glyph.index != single->glyphs[0].index) ++joined;
            }
            EXPECT_EQ(joined > 0, bJoined);
            if (bJoined) {
                EXPECT_GE(joined, 3U);
            }
        }
    }
}

TEST_F(OtherScripts, ShapedNamesAreMeasuredCentredShrunkWrappedAndCutAsTheyAreDrawn) {
    const TextStyle style{.size = 40, .bBold = false};
    const struct {
        const char* text;
        Vec2 box;
        float size;
        std::vector<std::string> lines;  // each as it is seen
    } cases[] = {
        {"محمد علي", {600, 60}, 40, {"يلع دمحم"}},
        {"שלום עולם שלום", {200, 200}, 40, {"םלוע םולש", "םולש"}},
        {"محمد علي محمد", {180, 200}, 40, {"يلع دمحم", "دمحم"}},
        // Too long for its box: set smaller, whole.
        {"محمدمحمدمحمدمحمد", {180, 60}, 19, {"دمحمدمحمدمحمدمحم"}},
        // Too many lines: the first are kept.
        {"שלום עולם שלום עולם שלום עולם שלום עולם", {60, 20}, 8, {"םולש םלוע םולש", "םלוע םולש םלוע"}},
        {"Ali علي 7 Ali علي 7", {150, 200}, 40, {"Ali 7 يلع", "Ali 7 يلع"}},
    };
    for (const auto& [text, box, size, lines] : cases) {
        SCOPED_TRACE(text);
        const auto layout = Layout(text, box, style);
        EXPECT_NEAR(layout->fontSize, size, 1);
        EXPECT_EQ(SeenLines(*layout), lines);
        // What is drawn keeps to the lines that the layout measured, and its middle is the box's.
        const Bitmap& drawn = Drawn(layout);
        const Ink ink = InkOf(drawn);
        ASSERT_FALSE(ink.Empty());
        const Rect area = Lettering::InkArea(*layout);
        const float left = static_cast<float>(ink.left) + area.x;
        const float right = static_cast<float>(ink.right + 1) + area.x;
        EXPECT_GE(left, layout->bounds.x - 2);
        EXPECT_LE(right, layout->bounds.x + layout->bounds.width + 2);
        EXPECT_GT(right - left, 0.85F * layout->bounds.width);
        EXPECT_NEAR((left + right) / 2, box.x / 2, 3);
    }
}

TEST_F(OtherScripts, AccentsTypedApartAreDrawnAsTheComposedLetters) {
    const struct {
        const char* typed;
        const char* composed;
    } cases[] = {
        {"Rene\u0301e Zoe\u0308", "Ren\u00e9e Zo\u00eb"},
        {"RENE\u0301E ZOE\u0308", "REN\u00c9E ZO\u00cb"},
        {"Nguye\u0302\u0303n", "Nguy\u1ec5n"},
        {"\u1112\u1161\u11ab", "\ud55c"},
    };
    for (const auto& [typed, composed] : cases) {
        SCOPED_TRACE(composed);
        const auto apart = Layout(typed, {600, 100}, {.size = SIZE});
        const auto whole = Layout(composed, {600, 100}, {.size = SIZE});
        EXPECT_EQ(Seen(*apart), Seen(*whole));
        EXPECT_EQ(apart->bounds, whole->bounds);
        EXPECT_TRUE(Drawn(apart).pixels == Drawn(whole).pixels);
    }
}

TEST_F(OtherScripts, ALettersFontIsFontconfigsFirstForItWhateverWasDrawnBefore) {
    const std::u32string name = U"中文名字の";
    std::vector<std::vector<Pixel>> fresh;
    for (const char32_t character : name) fresh.push_back(GlyphOf(character, false).bitmap.pixels);
    // Symbola has 中 and の too, and would lend them once it is open.
    for (const std::u32string before : {U"1\u20E3", U"#\u20E3中"}) {
        Lettering after;
        for (const char32_t character : before)
            after.Face(false).GlyphOf(character, SIZE * Typeface::STEPS, 0);
        for (std::size_t i = 0; i < name.size(); ++i) {
            EXPECT_TRUE(after.Face(false).GlyphOf(name[i], SIZE * Typeface::STEPS, 0).bitmap.pixels ==
                        fresh[i])
                << i;
        }
    }
}

}  // namespace
}  // namespace ember
