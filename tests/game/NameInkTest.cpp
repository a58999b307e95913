#include "PvpTest.h"
#include "backend/render/Renderer.h"
#include "platform/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

std::string Times(int count, const std::string& letter) {
    return ReplaceAll(std::string(static_cast<std::size_t>(count), '.'), ".", letter);
}

/// Names with accents piled on their letters, above, below and both, and the letters with one accent less.
/// Some size keeps the whole of a name whose capitals carry two accents, one over the other, in its row; a
/// letter under ten accents, no size down to half its own.
const struct {
    std::string stacked;
    std::string plain;
    bool bWhole = false;
} PILES[] = {
    {"A" + Times(11, "\u0301"), "A"},
    {"G" + Times(11, "\u0327"), "G", true},
    {"Z\u0300\u0301\u0302\u0303\u0304\u0306\u0316\u0317\u0323\u0324\u0325", "Z"},
    {Times(12, "\u0399\u0308\u0301"), Times(12, "\u0399\u0308"), true},  // twelve "ΐ" in capitals
    {"NGUY\u1EC4N \u1EA4N", "NGUY\u00CAN \u00C2N", true},
    {"\u01D7\u01D9\u01DB", "\u00DC\u00DC\u00DC", true},
};

/// A name on any screen draws nothing outside its own row, and all of it where some size keeps it there.
class NameInkTest : public PvpTest {
protected:
    Bitmap DrawScreen() {
        DrawList list;
        GetDriver().GetEngine().Draw(list);
        Renderer renderer(GetDriver().GetArtwork(), Renderer::Quality::Exact);
        renderer.Draw(list, static_cast<int>(SCREEN_SIZE.x), static_cast<int>(SCREEN_SIZE.y));
        return renderer.Frame();
    }

    /// The screen with the label showing each pile and then its letters with one accent less differs only
    /// within the label's row: from the top of its box, or of its lines, to the bottom. A pile that some size
    /// keeps in the row loses nothing to the clip: drawn without it, the screen is the same.
    void ExpectEachPileInItsRow(const std::string& selector, const std::string& before = "") {
        SCOPED_TRACE(selector);
        Object& object = GetDriver().Find(selector);
        Label& label = *object.GetComponent<Label>();
        for (const auto& [stacked, plain, bWhole] : PILES) {
            label.text = before + stacked;
            const Rect box = object.ScreenRect();
            const Rect& lines = label.GetLayout().bounds;
            const float top = box.y + std::min(0.0f, lines.y) - 1;
            const float bottom = box.y + std::max(box.height, lines.y + lines.height) + 1;
            const Bitmap piled = DrawScreen();
            const float size = label.GetLayout().fontSize;
            if (bWhole) {
                EXPECT_EQ(Differing(piled, DrawUnclipped(label), top, bottom).outside, 0)
                    << stacked << " whole";
            }
            label.text = before + plain;
            if (!bWhole) {
                EXPECT_EQ(size, label.GetLayout().fontSize) << stacked << " is clipped, not shrunk";
            }
            const Differences differences = Differing(piled, DrawScreen(), top, bottom);
            EXPECT_EQ(differences.outside, 0) << stacked;
            EXPECT_GT(differences.inside, 0) << stacked << ": the accents are drawn";
        }
    }

    /// The screen with the label's layout drawn as it is, without the clip.
    Bitmap DrawUnclipped(Label& label) {
        const TextStyle clipped = label.style;
        label.style.size = label.GetLayout().fontSize;
        label.style.bClipped = false;
        Bitmap drawn = DrawScreen();
        label.style = clipped;
        return drawn;
    }

    struct Differences {
        int inside = 0;
        int outside = 0;
    };
    /// How many pixels differ from `top` to `bottom`, and elsewhere.
    static Differences Differing(const Bitmap& one, const Bitmap& other, float top, float bottom) {
        Differences differences;
        for (int y = 0; y < one.height; ++y) {
            const bool bInside = static_cast<float>(y) >= top && static_cast<float>(y) < bottom;
            for (int x = 0; x < one.width; ++x) {
                if (one.Row(y)[x] != other.Row(y)[x]) ++(bInside ? differences.inside : differences.outside);
            }
        }
        return differences;
    }
};

// The popup of a new friend and the nickname's field leave room enough around a line for what a name holds.

TEST_F(NameInkTest, InTheFriendsList) {
    Sample(SampleSave::Early);
    StartInCamp();
    Press("GoToMoreOptions");
    Reply("friends_list.php", R"({"r0":"Friend 0", "r1":"Friend 1", "r2":"Friend 2"})");
    Press("OnShowFriendsList");
    ExpectEachPileInItsRow("friendUsernamesText/name#2");
}

TEST_F(NameInkTest, InTheLobbyItsLeaderboardsAndTheDuel) {
    StartEarlyGame();
    JoinSeason();
    ExpectEachPileInItsRow("playerRankInfoUsernameText");
    ExpectEachPileInItsRow("PvpTargetItem#2/usernameText", "#2. ");
    Press("OnShowRanksAndRewards");
    Press("OnShowLeaderboards");
    ExpectEachPileInItsRow("PvpLeaderboardItem/usernameText", "#1. ");
    Press("OnBack");
    Press("OnRecon");
    ExpectEachPileInItsRow("playerUsernameText");
    ExpectEachPileInItsRow("targetUsernameText");
}

}  // namespace
}  // namespace ember
