/*
 * Measures the tutorial's pictures on the screen, where a wrong position breaks no other logic.
 * Each case starts a new game at a stored step, opens a panel if it needs one, compares rectangles
 * and quits. One test follows the pointing hands through their movement and compares them with the
 * buttons, and the other compares icons with the glyphs that a label has laid out.
 */
#include "GameTest.h"
#include "platform/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

/// How the tutorial looks at each step: where its hands point and where its icons stand in its texts.
class TutorialLookTest : public GameTest {
protected:
    /// A new game whose tutorial has reached the step, all of whose changes before it are made again.
    void StartAtStep(int step) {
        // Both keys are written before Start, which reads the step from them. The wait at the end
        // lets the camp and the tutorial settle before anything is measured.
        Set("tm", "1");
        Set("ts", std::to_string(step));
        Start();
        WaitFor("RoomScene");
        Wait(2);
    }

    Object& Find(const std::string& selector) { return GetDriver().Find(selector); }

    /// What the object covers on the screen, turned as it is.
    static Rect Covered(const Object& object, const Rect& local) {
        // Starts inside out, with low at the far corner of the screen and high at the origin, so
        // that the corners of the object pull both into place.
        Vec2 low{SCREEN_SIZE};
        Vec2 high{};
        for (const float x : {local.x, local.x + local.width}) {
            for (const float y : {local.y, local.y + local.height}) {
                // All four corners are needed because the object may be turned: 16 by 24 turned by
                // a quarter covers 24 by 16.
                const Vec2 point = object.LocalToScreen({x, y});
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    /// The end of the finger and the 24 units beyond it, in the direction it points.
    static Rect Tip(const Object& hand) { return Covered(hand, {-8, -24, 16, 24}); }

    /// The buttons that a tap would reach, but for the one meant.
    std::vector<const Object*> OtherButtons(const Object& meant) {
        std::vector<const Object*> buttons;
        Input& input = GetDriver().GetEngine().GetInput();
        GetDriver().GetEngine().Stage().ForEachActive([&](const Object& object) {
            // Asks what a tap on the middle of the object would reach. A button that lies under a
            // panel is not its own target and drops out, so a hand may cover it.
            const Control* taker = input.TapTarget(object.ScreenRect().Centre());
            if (object.GetComponent<Button>() && &object != &meant &&
                taker == object.GetComponent<Button>() && object.name != "tapButtonCanvas")
                buttons.push_back(&object);
        });
        return buttons;
    }
};

TEST_F(TutorialLookTest, EveryHandPointsPlainlyAtTheControlOfItsStep) {
    struct Case {
        int step;
        // Null leaves the camp as it is. Several steps appear more than once because the hand
        // points elsewhere, or from elsewhere, depending on the panel that is open.
        const char* openFirst;
        const char* pointer;
        const char* control;
    };
    const Case cases[] = {
        {1, nullptr, "tutorialPointer_tapOnScreen", "tapButtonCanvas"},
        {2, nullptr, "tutorialPointer_tapOnUpgradePanel", "survivorsButton"},
        {2, "survivorsButton", "tutorialPointer_tapOnUpgradeButton",
         "UpgradeSurvivorMenuItem/PurchaseUpgrade"},
        {4, nullptr, "tutorialPointer_tapOnUpgradePopulation", "survivorsButton"},
        {4, "survivorsButton", "tutorialPointer_tapOnUpgradePopulation",
         "UpgradePopulationMenuItem/PurchaseUpgrade"},
        {8, nullptr, "tutorialPointer_tapOnBuildingsButton", "buildingsButton"},
        {8, "survivorsButton", "tutorialPointer_tapOnCloseSurvivorPanel", "upgradeSurvivorPanel/Hide"},
        {8, "buildingsButton", "tutorialPointer_tapOnUpgradeHQ", "UpgradeBuildingMenuItem/PurchaseUpgrade"},
        {10, nullptr, "tutorialPointer_tapOnTeamButton", "GoToHeroes"},
        {11, nullptr, "tutorialPointer_tapOnQuestsButton", "GoToQuests"},
        {11, "buildingsButton", "tutorialPointer_tapOnQuestsButton", "upgradeBuildingPanel/Hide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " in step " + std::to_string(c.step));
        StartAtStep(c.step);
        if (c.openFirst) {
            Tap(c.openFirst);
            Wait(1);
        }
        const Object& control = Find(c.control);
        // Gathered once the panel is open, as that decides which buttons can be reached, and
        // before the loop, in which the hand is what moves.
        const std::vector<const Object*> others = OtherButtons(control);
        // Through a whole bob, and more.
        for (int frame = 0; frame < 24; ++frame) {
            // 24 frames of a thirtieth of a second follow the hand for 0.8 seconds, so a position
            // that is wrong at one end of the bob is caught too.
            Wait(1.0 / 30);
            const Object& hand = Find(std::string(c.pointer) + "/hand");
            const Rect tip = Tip(hand);
            EXPECT_TRUE(control.ScreenRect().Overlaps(tip)) << "the fingertip reaches its control";
            // An upright box around the turned hand, which is larger than the hand itself. The
            // check is therefore on the strict side: a button near an empty corner of the box
            // already fails.
            const Rect covered = Covered(hand, hand.LocalRect());
            for (const Object* other : others) {
                EXPECT_FALSE(covered.Overlaps(other->ScreenRect())) << "the hand covers " << other->name;
            }
        }
        // The step is read at the start, so each case needs a game of its own.
        Quit();
    }
}

TEST_F(TutorialLookTest, EveryIconInATextStandsClearOfTheWordsBesideIt) {
    struct Case {
        int step;
        const char* text;
        const char* icon;
    };
    const Case cases[] = {
        {1, "narratorText", "foodIcon1"},
        {2, "narratorText", "foodIcon2"},
        {8, "miniNarratorText", "materialsIcon1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.icon) + " in step " + std::to_string(c.step));
        StartAtStep(c.step);
        Label& label = *Find(c.text).GetComponent<Label>();
        // The icon is a child of the label, so its position and the label's rectangle share the
        // same coordinates.
        const Object& icon = Find(std::string(c.text) + "/" + c.icon);
        const TextLayout& layout = label.GetLayout();
        const Rect area = label.GetObject().LocalRect();
        // The position is the icon's centre, hence half its width to either side.
        const float left = icon.position.x - icon.size.x / 2;
        const float right = icon.position.x + icon.size.x / 2;
        EXPECT_GE(icon.size.y, layout.fontSize * 0.9f) << "as tall as the letters";
        bool bBetweenWords = false;
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            // The pen counts down from the top of the area while positions count upwards. From the
            // baseline, 0.36 of the font size leads to about the middle of a capital letter: 18
            // units at size 50.
            const float capitals = area.y + area.height - glyph.pen.y + layout.fontSize * 0.36f;
            // Blanks may touch the icon. Glyphs more than half a font size above or below it
            // belong to another line.
            if (glyph.code == ' ' || std::abs(capitals - icon.position.y) > layout.fontSize / 2) continue;
            const float begin = area.x + glyph.pen.x;
            const float end = begin + glyph.advance;
            // The gap on whichever side the glyph lies, negative if they overlap. For an icon from
            // 100 to 140 and a glyph from 150 to 170 it is the larger of -70 and 10, and at size
            // 50 at least 7.5 is asked for.
            const float clear = std::max(left - end, begin - right);
            EXPECT_GE(clear, layout.fontSize * 0.15f)
                << "too near " << EncodeUtf8(std::u32string(1, glyph.code));
            // Without a glyph to its right the icon might stand past the end of its line, or on a
            // line with no words, where the check above would never run.
            bBetweenWords = bBetweenWords || begin > right;
        }
        EXPECT_TRUE(bBetweenWords) << "the icon stands in its line";
        Quit();
    }
}

}  // namespace
}  // namespace ember
