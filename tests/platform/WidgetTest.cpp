/*
 * Builds widgets under a test scene, drives them with taps, keys and waiting, and then reads what
 * came of it: the list of tapped buttons, a field's text, places on the screen or the list of
 * things to draw. The text tests call Typeset directly with the fake graphics, whose characters
 * are half the font size wide, so line breaks and sizes can be worked out by hand. The rich text
 * test needs no stage.
 */
#include <gmock/gmock.h>

#include "platform/Strings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/ScrollView.h"
#include "support/StageTest.h"

namespace ember {
namespace {

using ::testing::ElementsAre;

class WidgetTest : public StageTest {
protected:
    // Each button adds its name to taps when clicked, so the tests compare both which buttons
    // fired and in what order.
    Object& AddButton(Object& parent, const std::string& name, Box box) {
        return parent.AddChild(name, box)
            .Add<Button>(Action{name, [this, name] { taps.push_back(name); }})
            .GetObject();
    }

    std::vector<std::string> Lines(const std::string& text, Vec2 box, float* size = nullptr) {
        const TextLayout layout = Typeset(text, {.size = 20}, box, fakes.graphics);
        if (size) *size = layout.fontSize;
        std::vector<std::string> lines;
        float baseline = -1000;
        for (const auto& glyph : layout.glyphs) {
            // A new line starts whenever the pen's height changes. The first baseline must be a
            // height no glyph has, or back() would be called on an empty list. A blank line has no
            // glyphs and so leaves no entry.
            if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines.emplace_back();
            AppendUtf8(lines.back(), glyph.code);
            EXPECT_LE(glyph.pen.x + glyph.advance, box.x + 0.01f) << text;
        }
        return lines;
    }

    std::vector<std::string> taps;
};

TEST_F(WidgetTest, TheTopmostObjectTakesATapAndNothingUnderAModalOneDoes) {
    Object& under = AddButton(Scene(), "under", {0, 0, 300, 300});
    Object& over = AddButton(Scene(), "over", {0, 0, 100, 100});
    Tap(over);
    // Objects are centred on the screen's middle at 320, 568. This point is 120 to the left,
    // inside the 300 wide button but outside the 100 wide one above it.
    Touch({200, 568});

    Object& popup = Scene().AddChild("popup");
    popup.blocking = Object::Blocking::Screen;
    Object& okay = AddButton(popup, "okay", {0, 400, 100, 100});
    Tap(under);
    Tap(okay);
    // Turning interaction off silences the popup's own button but does not lift its block, so
    // neither of the next two taps counts.
    popup.bInteractive = false;
    Tap(okay);
    Tap(under);
    EXPECT_THAT(taps, ElementsAre("over", "under", "okay"));
}

TEST_F(WidgetTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    auto& list = Scene().AddChild("list", {0, 0, 400, 400}).Add<ScrollView>();
    list.SetContentHeight(2000);
    Object& first = AddButton(list.Content(), "first", {0, -200, 400, 100});
    Object& last = AddButton(list.Content(), "last", {0, -1950, 400, 100});
    // The list shows 368 to 768 down the screen, and content hangs from its top. This button would
    // lie at 818 to 918, so it is out of view and the tap on it must do nothing.
    Object& clipped = AddButton(list.Content(), "clipped", {0, -500, 400, 100});
    Tap(clipped);

    Pointer().PointerDown({320, 568});
    Pointer().PointerMove({320, 500});
    Wait(FRAME);
    Pointer().PointerUp({320, 500});
    // The content follows the pointer exactly: from 568, up by 68.
    EXPECT_FLOAT_EQ(first.ScreenRect().Centre().y, 500);
    Wait(3);
    EXPECT_LT(first.ScreenRect().Centre().y, 400) << "a fling carries on";
    EXPECT_TRUE(taps.empty());

    list.Reveal(last);
    Tap(last);
    // The last button ends at 2000, the foot of the content, so revealing it scrolls all the way
    // down, which is 0.
    EXPECT_FLOAT_EQ(list.GetNormalizedPosition().y, 0);
    list.SetContentHeight(300);
    Tap(first);
    EXPECT_THAT(taps, ElementsAre("last", "first"));
    EXPECT_FLOAT_EQ(list.Content().position.y, 0) << "a short list hangs from the top";
}

// The first word is lost for want of focus. Of "Zoéx", Left and Backspace remove the é with both
// its bytes, leaving "Zox". The paste drops its line break and is cut to the three characters that
// the limit of 6 leaves. The touch in the corner takes the focus away, so the last Backspace does
// nothing.
TEST_F(WidgetTest, AnInputFieldEditsWholeCharactersWhileItHasTheFocus) {
    auto& field = Scene().AddChild("field", {0, 0, 400, 60}).Add<InputField>("Name", TextStyle{});
    field.characterLimit = 6;
    Pointer().Type("lost");
    Tap(field.GetObject());
    Pointer().Type("Zoéx");
    for (const Key key : {Key::Left, Key::Backspace, Key::End}) Pointer().PressKey(key);
    fakes.device.clipboard = "\n12345";
    Pointer().PressKey(Key::Paste);
    Touch({1, 1});
    Pointer().PressKey(Key::Backspace);
    EXPECT_EQ(field.GetText(), "Zox123");
}

TEST_F(WidgetTest, BackspaceTakesALetterAsSeenAndAnAccentTypedApartFirst) {
    auto& field = Scene().AddChild("field", {0, 0, 400, 60}).Add<InputField>("Name", TextStyle{});
    // Emoji sequences, flags and the Korean syllable go whole from either end. Marks that follow a
    // letter differ by direction: in the Thai word Backspace first takes the vowel sign alone,
    // while the second Delete takes a consonant and its sign together.
    const struct {
        const char* typed;
        std::vector<std::string> backspaced;  // after each Backspace at the end
        std::vector<std::string> deleted;     // after each Delete at the start
    } cases[] = {
        {"ab😀x👨‍👩‍👧",
         {"ab😀x", "ab😀", "ab", "a", ""},
         {"b😀x👨‍👩‍👧", "😀x👨‍👩‍👧", "x👨‍👩‍👧", "👨‍👩‍👧",
          ""}},
        {"🇫🇷🇩🇪", {"🇫🇷", ""}, {"🇩🇪", ""}},
        {"1\uFE0F\u20E3❤\uFE0F👍🏽",
         {"1\uFE0F\u20E3❤\uFE0F", "1\uFE0F\u20E3", ""},
         {"❤\uFE0F👍🏽", "👍🏽", ""}},
        {"Scot🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
         {"Scot", "Sco"},
         {"cot🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"}},
        // An accent typed apart goes first, as it was typed; a composed letter goes whole.
        {"Zoe\u0308", {"Zoe", "Zo"}, {"oe\u0308", "e\u0308", ""}},
        {"Zoë", {"Zo"}, {"oë"}},
        {"Nguye\u0302\u0303n", {"Nguye\u0302\u0303", "Nguye\u0302", "Nguye", "Nguy"}, {}},
        {"שלום", {"שלו", "של"}, {"לום"}},
        {"مُحَمَّد 12", {"مُحَمَّد 1", "مُحَمَّد ", "مُحَمَّد", "مُحَمَّ", "مُحَمَ", "مُحَم"}, {"حَمَّد 12"}},
        {"สวัสดี", {"สวัสด", "สวัส", "สวั", "สว", "ส", ""}, {"วัสดี", "สดี", "ดี", ""}},
        {"\u1112\u1161\u11AB", {""}, {""}},
    };
    Tap(field.GetObject());
    for (const auto& [typed, backspaced, deleted] : cases) {
        SCOPED_TRACE(typed);
        for (const auto& [key, texts] :
             {std::pair(Key::Backspace, backspaced), std::pair(Key::Delete, deleted)}) {
            // Empties what the last round left. The caret must be at the end, because Backspace
            // only removes what stands before it.
            Pointer().PressKey(Key::End);
            while (!field.GetText().empty()) Pointer().PressKey(Key::Backspace);
            Pointer().Type(typed);
            Pointer().PressKey(key == Key::Backspace ? Key::End : Key::Home);
            for (const std::string& text : texts) {
                Pointer().PressKey(key);
                EXPECT_EQ(field.GetText(), text);
            }
        }
    }
}

TEST_F(WidgetTest, APopupOverAFieldTakesItsKeysUntilItGoes) {
    auto& field = Scene().AddChild("field", {0, 0, 400, 60}).Add<InputField>("Name", TextStyle{});
    Tap(field.GetObject());
    Pointer().Type("Ann");
    Object& popup = engine.PersistentLayer().AddLayer("overlay");
    popup.blocking = Object::Blocking::Screen;
    Pointer().Type("ie");
    Pointer().PressKey(Key::Backspace);
    EXPECT_EQ(Pointer().Focused(), nullptr);
    // Focused() gives nothing while the popup covers the field, yet the field has its focus back
    // without another tap once the popup is gone. So "a" arrives, whereas "ie" and the Backspace
    // were dropped.
    popup.SetActive(false);
    Pointer().Type("a");
    field.GetObject().bInteractive = false;
    Pointer().Type("b");
    EXPECT_EQ(field.GetText(), "Anna");
}

TEST_F(WidgetTest, TextWrapsAndThenShrinksToItsBox) {
    float size = 0;
    // At size 20 a character is 10 wide, so eight fit across 80 and "one two" leaves no room for
    // "three".
    EXPECT_THAT(Lines("one two three\nfour", {80, 100}, &size), ElementsAre("one two", "three", "four"));
    EXPECT_EQ(size, 20);
    // Thirteen characters fit 104 exactly at size 16. The box is too low for a second line at 20,
    // so the text shrinks instead of wrapping.
    EXPECT_THAT(Lines("one two three", {104, 24}, &size), ElementsAre("one two three"));
    EXPECT_EQ(size, 16);
    // A single word is shrunk before it is broken: eleven characters at size 16 are 88 wide.
    EXPECT_THAT(Lines("unbreakable", {88, 100}), ElementsAre("unbreakable"));
    EXPECT_THAT(Lines("gather    food", {90, 100}), ElementsAre("gather", "    food"));
    EXPECT_EQ(Lines(std::string(5000, 'x'), {100, 30}).size(), 3u);
}

TEST_F(WidgetTest, TextThatMayBeCutShrinksByAQuarterThenLosesWholeLettersOnly) {
    // Each character is half the size wide: at 20, ten fill the box; at 15, thirteen. What is cut is set as
    // large as it then fits.
    const TextStyle style{.size = 20, .bCuts = true};
    const struct {
        const char* text;
        const char* seen;
        float size;
    } cases[] = {
        {"abcdefghij", "abcdefghij", 20},
        {"abcdefghijklm", "abcdefghijklm", 15},
        {"abcdefghijklmn", "abcdefghijkl…", 15},
        {"abcdefghij\u0301\u0301\u0301kl", "abcdefghi…", 20},
        {"abcdefghij\U0001F468\u200D\U0001F469\u200D\U0001F467", "abcdefghij…", 18},
        {"abc defghij klmnop", "abc defghij…", 16},
    };
    // The accents take up width here as well, so "j" with three of them and the "…" would make
    // fourteen characters, one too many at 15; the whole letter goes and the other ten fit at 20.
    // The family emoji goes whole likewise, and eleven characters then fit at 18. The blank before
    // a "…" is dropped too.
    for (const auto& [text, seen, size] : cases) {
        const TextLayout layout = Typeset(text, style, {100, 24}, fakes.graphics);
        std::string drawn;
        for (const auto& glyph : layout.glyphs) AppendUtf8(drawn, glyph.code);
        EXPECT_EQ(drawn, seen) << text;
        EXPECT_EQ(layout.fontSize, size) << text;
    }
}

TEST(RichTextTest, WholeTagsColourAndBrokenOnesShow) {
    const struct {
        const char* text;
        const char* plain;
        Color last;
    } cases[] = {
        {"a<color=#FF0000>b</color>", "ab", Color::Rgb(0xFF0000)},
        {"<color=\"#00ff00\">b</color>", "b", Color::Rgb(0x00FF00)},
        {"<color=#0000FF00>b", "b", Color{0, 0, 1, 0}},
        {"<color=cyan><color=red>a</color>b</color>", "ab", Color::Rgb(0x00FFFF)},
        {"<color=red>a</color>b", "ab", Color{}},
        {"<color=#12>a", "<color=#12>a", Color{}},
        {"1 < 2 <color=", "1 < 2 <color=", Color{}},
    };
    for (const auto& [text, plain, last] : cases) {
        EXPECT_EQ(WithoutTags(text), plain);
        // The last run's colour tells what is in force at the end: an unclosed tag still holds,
        // and a closing tag returns to the colour around it. Eight digits carry alpha last.
        EXPECT_EQ(ReadRichText(text, {}).back().color, last) << text;
        EXPECT_EQ(WithoutTags(EscapeTags(text)), text);
    }
}

TEST_F(WidgetTest, AFrameHoldsOnlyWhatShowsAndEqualsTheLastWhileNothingChanges) {
    Object& group = Scene().AddChild("group", {0, 0, 200, 200});
    group.alpha = 0.5f;
    group.bClips = true;
    group.AddChild("bar", {0, 0, 100, 10}).Add<Image>("bar", Image::Mode::Stretch).fillAmount = 0.25f;
    group.AddChild("outside", {0, 300, 100, 100}).Add<Image>("outside");
    Label& label = group.AddChild("label", {0, 50, 100, 30}).Add<Label>("12");

    DrawList first;
    DrawList second;
    engine.Draw(first);
    ASSERT_EQ(first.size(), 2u);
    // The bar is 100 wide about 320, so it starts at 270, and a fill of 0.25 leaves 25 of it. The
    // group's clip drops the object 300 away altogether, and its alpha passes on to what is drawn.
    EXPECT_EQ(first[0].clip, (Rect{270, 563, 25, 10}));
    EXPECT_EQ(first[0].color.a, 0.5f);

    label.text = "12";
    engine.Draw(second);
    EXPECT_TRUE(first == second);
    label.text = "13";
    engine.Draw(second);
    EXPECT_FALSE(first == second);
}

TEST_F(WidgetTest, SmokeThatStepsMovesEveryOtherFrameAndKeepsPaceWithSmokeThatDoesNot) {
    constexpr float APART = 200;
    const ParticleSystem::Recipe smooth{
        .sprite = "smokePuff", .perSecond = 3, .lifetime = 4, .velocity = {0, 18}};
    ParticleSystem::Recipe stepped = smooth;
    stepped.stepsPerSecond = 15;
    ParticleSystem& first = Scene().AddChild("smooth", {0, 0, 0, 0}).Add<ParticleSystem>(smooth);
    ParticleSystem& second = Scene().AddChild("stepped", {APART, 0, 0, 0}).Add<ParticleSystem>(stepped);
    // Halfway between the two systems. One draw list holds the puffs of both, and the side of this
    // line on which a puff lies tells whose it is.
    const float between = first.GetObject().ScreenRect().x + APART / 2;
    // Each system's puffs, from the oldest.
    const auto puffs = [&](bool bStepped) {
        DrawList list;
        engine.Draw(list);
        std::erase_if(list, [&](const DrawItem& item) { return (item.rect.x > between) != bStepped; });
        return list;
    };

    Wait(FRAME);
    first.Burst(1);
    second.Burst(1);
    int smoothMoves = 0;
    int steppedMoves = 0;
    // Whole lists are compared, so a puff being born would count as a move too. The stepped system
    // may therefore show new puffs only on its steps, or it would exceed 15.
    for (int frame = 0; frame < 30; ++frame) {
        const DrawList smoothBefore = puffs(false);
        const DrawList steppedBefore = puffs(true);
        Wait(FRAME);
        smoothMoves += puffs(false) != smoothBefore;
        steppedMoves += puffs(true) != steppedBefore;
    }
    EXPECT_EQ(smoothMoves, 30);
    EXPECT_EQ(steppedMoves, 15);

    // Stepped or not, it rises and fades as fast, and is born as often: the burst's puff and nine more.
    Wait(2);
    const DrawList smoothNow = puffs(false);
    const DrawList steppedNow = puffs(true);
    // About three seconds have passed, less than the lifetime of four, so front() is still the
    // burst's puff in both lists.
    ASSERT_FALSE(smoothNow.empty());
    EXPECT_NEAR(static_cast<float>(smoothNow.size()), 10, 1);
    EXPECT_NEAR(static_cast<float>(steppedNow.size()), 10, 1);
    // The stepped smoke may lag by up to one step, which is two frames of rising at 18 a second.
    EXPECT_NEAR(smoothNow.front().rect.y, steppedNow.front().rect.y, 18 * FRAME * 2);
    EXPECT_NEAR(smoothNow.front().color.a, steppedNow.front().color.a, 0.05f);
}

}  // namespace
}  // namespace ember
