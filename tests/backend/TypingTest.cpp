#include <gtest/gtest.h>

#include "backend/render/Artwork.h"
#include "platform/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/InputField.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

namespace ember {
namespace {

/// A field as the game draws it, with the installed fonts, the bidirectional algorithm and the shaper.
class Typing : public testing::Test {
protected:
    Typing() {
        engine.RegisterScene("Empty", [](Object&) {});
    }

    InputField& AddField() {
        auto& field =
            engine.SceneRoot().AddChild("field", {0, 0, 480, 76}).Add<InputField>("", TextStyle{.size = 28});
        engine.GetInput().PointerDown(field.GetObject().ScreenRect().Centre());
        engine.GetInput().PointerUp(field.GetObject().ScreenRect().Centre());
        return field;
    }

    /// What is seen to the left of the caret as it is drawn, a cluster of glyphs by the letter that begins
    /// it.
    std::string SeenLeftOfCaret() {
        DrawList list;
        engine.Draw(list);
        const DrawItem* text = nullptr;
        const DrawItem* caret = nullptr;
        for (const DrawItem& item : list) {
            if (item.kind == DrawItem::Kind::Text) text = &item;
            if (item.kind == DrawItem::Kind::Fill && item.rect.width == 2) caret = &item;
        }
        if (!caret) return "no caret";
        const float x = caret->rect.x + caret->rect.width / 2;
        std::string seen;
        float edge = x;
        const TextLayout::Glyph* last = nullptr;
        for (const TextLayout::Glyph& glyph : text ? text->text->glyphs : std::vector<TextLayout::Glyph>{}) {
            const float left = text->rect.x + glyph.pen.x;
            if (x > left + 1.5F && x < left + glyph.advance - 1.5F) {
                AppendUtf8(seen, glyph.code);
                return seen + "|";
            }
            if (left + glyph.advance / 2 >= x) {
                if (seen.empty()) edge = left;
                break;
            }
            if (!last || glyph.code != last->code) AppendUtf8(seen, glyph.code);
            edge = left + glyph.advance;
            last = &glyph;
        }
        // It stands at the edge between the two sides, not within a letter.
        EXPECT_NEAR(x, edge, 1.5) << seen;
        return seen;
    }

    /// The places on the way as Left is pressed until the caret stays, then Right, from the left.
    std::vector<std::string> Walk() {
        std::vector<std::string> places{SeenLeftOfCaret()};
        for (;;) {
            engine.GetInput().PressKey(Key::Left);
            if (SeenLeftOfCaret() == places.back()) break;
            places.push_back(SeenLeftOfCaret());
        }
        std::vector<std::string> rightwards{places.back()};
        for (;;) {
            engine.GetInput().PressKey(Key::Right);
            if (SeenLeftOfCaret() == rightwards.back()) break;
            rightwards.push_back(SeenLeftOfCaret());
        }
        return rightwards;
    }

    TempFolder art;
    Artwork artwork{art.Path()};
    FakeServices fakes;
    Engine engine{{fakes.clock, fakes.settings, fakes.http, fakes.audio, fakes.store, fakes.adverts,
                   fakes.device, fakes.page, artwork, "https://game.test/emho"}};
};

TEST_F(Typing, TheCaretStandsWhereTheNextLetterGoesAndMovesALetterAsSeenInEveryScript) {
    const struct {
        const char* typed;
        const char* atEnd;                // what is seen left of the caret once it is typed
        std::vector<std::string> places;  // every place where it stands, from left to right
    } cases[] = {
        {"Ember", "Ember", {"", "E", "Em", "Emb", "Embe", "Ember"}},
        // Right to left: the next letter goes on the left.
        {"שלום", "", {"", "ם", "םו", "םול", "םולש"}},
        {"محمد علي", "", {"", "ي", "يل", "يلع", "يلع ", "يلع د", "يلع دم", "يلع دمح", "يلع دمحم"}},
        // Digits read left to right within the Arabic.
        {"محمد 123", "123", {"1", "12", "123", "123 ", "123 د", "123 دم", "123 دمح", "123 دمحم"}},
        // A Latin paragraph with an Arabic name and a number.
        {"Ali علي 7", "Ali 7", {"", "A", "Al", "Ali", "Ali ", "Ali 7", "Ali 7 ", "Ali 7 ي", "Ali 7 يل"}},
        // An accent typed apart is one letter with its own, composed or not, in either direction.
        {"Rene\u0301 علي", "René ", {"", "R", "Re", "Ren", "René", "René ", "René ي", "René يل"}},
        {"René", "René", {"", "R", "Re", "Ren", "René"}},
        {"שָׁלוֹם", "", {"", "ם", "םו", "םול", "םולש"}},
        // One glyph draws lam and alef; between them, the caret halves it.
        {"سلام", "", {"", "م", "مل|", "مل", "ملس"}},
        // A family, a flag, a keycap and a skin tone are a letter each.
        {"ab😀x👨‍👩‍👧🇫🇷",
         "ab😀x👨‍👩‍👧🇫🇷",
         {"", "a", "ab", "ab😀", "ab😀x", "ab😀x👨‍👩‍👧", "ab😀x👨‍👩‍👧🇫🇷"}},
        {"1\uFE0F\u20E3👍🏽", "1\uFE0F\u20E3👍🏽", {"", "1\uFE0F\u20E3", "1\uFE0F\u20E3👍🏽"}},
        // Thai vowels above their letters; a cluster is seen by the letter that begins it.
        {"สวัสดี", "สวสด", {"", "ส", "สว", "สวส", "สวสด"}},
    };
    InputField& field = AddField();
    for (const auto& [typed, atEnd, places] : cases) {
        SCOPED_TRACE(typed);
        engine.GetInput().PressKey(Key::End);
        while (!field.GetText().empty()) engine.GetInput().PressKey(Key::Backspace);
        engine.GetInput().Type(typed);
        EXPECT_EQ(field.GetText(), typed);
        EXPECT_EQ(SeenLeftOfCaret(), atEnd);
        EXPECT_EQ(Walk(), places);
    }
}

}  // namespace
}  // namespace ember
