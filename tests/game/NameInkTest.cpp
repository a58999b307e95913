#include "PvpTest.h"
#include "backend/render/Renderer.h"
#include "platform/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

/// Names with accents piled on their letters, above, below and both, and the letter alone.
const struct {
    std::string stacked;
    std::string plain;
} PILES[] = {
    {"A" + ReplaceAll(std::string(11, '.'), ".", "\u0301"), "A"},
    {"G" + ReplaceAll(std::string(11, '.'), ".", "\u0327"), "G"},
    {"Z\u0300\u0301\u0302\u0303\u0304\u0306\u0316\u0317\u0323\u0324\u0325", "Z"},
};

/// A name on any screen draws nothing outside its own row.
class NameInkTest : public PvpTest {
protected:
    Bitmap DrawScreen() {
        DrawList list;
        GetDriver().GetEngine().Draw(list);
        Renderer renderer(GetDriver().GetArtwork(), Renderer::Quality::Exact);
        renderer.Draw(list, static_cast<int>(SCREEN_SIZE.x), static_cast<int>(SCREEN_SIZE.y));
        return renderer.Frame();
    }

    /// The screen with the label showing each pile and then its letter alone differs only within the label's
    /// row: from the top of its box, or of its lines, to the bottom.
    void ExpectEachPileInItsRow(const std::string& selector, const std::string& before = "") {
        SCOPED_TRACE(selector);
        Object& object = GetDriver().Find(selector);
        Label& label = *object.GetComponent<Label>();
        for (const auto& [stacked, plain] : PILES) {
            label.text = before + stacked;
            const Bitmap piled = DrawScreen();
            label.text = before + plain;
            const Bitmap alone = DrawScreen();
            const Rect box = object.ScreenRect();
            const TextLayout& layout = label.GetLayout();
            const float top = box.y + std::min(0.0f, layout.bounds.y) - 1;
            const float bottom = box.y + std::max(box.height, layout.bounds.y + layout.bounds.height) + 1;
            int outside = 0;
            int inside = 0;
            for (int y = 0; y < piled.height; ++y) {
                for (int x = 0; x < piled.width; ++x) {
                    if (piled.Row(y)[x] == alone.Row(y)[x]) continue;
                    ++(static_cast<float>(y) < top || static_cast<float>(y) >= bottom ? outside : inside);
                }
            }
            EXPECT_EQ(outside, 0) << stacked;
            EXPECT_GT(inside, 0) << stacked << ": the accents are drawn";
        }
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
