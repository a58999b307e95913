/*
 * Walks the quest map and checks the cost of its steps, the prizes, the marker's place on screen
 * and the panels. One test earns its tokens through reported missions and goes round a whole lap;
 * others write the status and move replies themselves to stand on a chosen node. The camp is
 * started first, and replies are changed before the event is opened, because the scene reads them
 * then.
 */
#include "EventTest.h"
#include "core/ServerRequest.h"
#include "platform/widgets/Button.h"

namespace ember {
namespace {

class QuestMapTest : public EventTest {
protected:
    void SetUp() override { StartOn(QUEST_MAP_DAY); }

    /// Each brings at least 150 move tokens.
    void ReportMissions(int count) {
        // Reports each mission straight to the server without playing it. The notices that gather
        // while away are closed, so that they do not cover the camp's buttons.
        for (int i = 0; i < count; ++i) {
            ServerRequest(&Game(), "qme_mission.php")
                .Param("qmeid", Game().GetQuestMapEventID())
                .Send([](const ServerReply&) {});
            Wait(0.1);
            Away(600);
            CloseNotices();
        }
    }

    /// All that a blue node can add to.
    static double Finds() {
        double sum = Game().GetEnergy();
        // Relies on the radio calls having consecutive item ids.
        for (int call = ItemDB::ITEM_ID_BASIC_RADIO_CALL; call <= ItemDB::ITEM_ID_SUPER_RADIO_CALL; ++call)
            sum += Game().GetItemQty(call);
        return sum;
    }

    void ExpectMarkerInViewOn(int node) {
        EXPECT_EQ(GetDriver().Find("mapMarker").position,
                  GetDriver().Find("node" + std::to_string(node)).position);
        // Checks the marker from the top of its pin to the bottom of its foot, so that neither end
        // is cut off by the scroll view.
        const Rect view = RectOf("mainPanelScrollRect");
        const Rect foot = RectOf("mapMarker");
        EXPECT_GE(RectOf("mapMarker/pin").y, view.y);
        EXPECT_LE(foot.y + foot.height, view.y + view.height);
    }
};

TEST_F(QuestMapTest, WalksPastEveryBlueNodeAndRoundTheLap) {
    // The lap costs 5 * (1 + 2 + ... + 70) = 12,425 tokens, all of them reported before the walk
    // begins.
    ReportMissions(70);
    Press("randomEventButton");
    for (int step = 1; step <= 70; ++step) {
        SCOPED_TRACE(step);
        ExpectMarkerInViewOn(step);
        ASSERT_EQ(Text("moveTokenCostText"), std::to_string(5 * step));
        const double before = Finds();
        Tap("OnAdvance");
        // Lets the first step get under way, so that the second run of the action comes while the
        // marker walks. If it counted, the next round would find the marker one node too far
        // along.
        Wait(0.3);
        // Past the fading overlay, which would take a real tap: a step is refused while the marker walks.
        GetDriver().Find("moveButton").GetComponent<Button>()->action.run();
        Wait(0.9);  // the labels follow within a second

        // Steps 5, 10 and so on up to 65 lead onto a blue node, which is number step + 1: node 6,
        // 11, up to 66. Step 70 ends the lap instead.
        const bool bBlue = step % 5 == 0 && step < 70;
        EXPECT_EQ(SpriteName("node" + std::to_string(step + 1)), bBlue ? "questMapNodeBlue" : "questMapNode");
        if (step == 70) {
            EXPECT_EQ(ReadPopup()[0], "MAP CLEARED");
        } else if (bBlue) {
            const std::string found = ReadPopup()[1];
            // Reads the amount from the popup, starting at its first 1, 3 or 5, and compares it
            // with what was really added.
            EXPECT_EQ(Finds() - before, std::stoi(found.substr(found.find_first_of("135")))) << found;
        }
        // A popup left open would cover the button in the next round, so the walk stops here.
        ASSERT_FALSE(Exists("BasicPopupScript"));
    }
    ExpectMarkerInViewOn(1);
    EXPECT_EQ(Text("moveTokenCostText"), "5");
    EXPECT_EQ(Text("totalNodesClearedText"), "70");
}

TEST_F(QuestMapTest, NeedsTheWholeCostAndKeepsThePrizeOfAWalkThatIsLeft) {
    // "n" counts the steps taken, so the next is step 74, the fourth of the second lap, and costs
    // 5 * 4 = 20: exactly what is held. The one after costs 25, and the reply leaves 24, one too
    // few.
    Amend("qme_status.php", [](Json& status) { status.Set("n", "73").Set("t", "20"); });
    Reply("qme_move.php", R"({"ur":"0","pe":"9","p":"9","n":"74","t":"24"})");
    Press("randomEventButton");
    Press("OnAdvance");
    EXPECT_EQ(Text("mapMarker/itemText"), "+9");
    Tap("OnAdvance");
    EXPECT_EQ(ReadPopup()[1], "NOT ENOUGH MOVE TOKENS");
    EXPECT_EQ(Requests("qme_move.php").size(), 1U);

    Press("OnBack");
    Press("randomEventButton");
    // The 75th step is the fifth of its lap and so ends on a blue node with a prize.
    Reply("qme_move.php", R"({"ur":"0","pe":"9","p":"9","n":"75","t":"0"})");
    const double before = Finds();
    Tap("OnAdvance");
    Wait(0.3);
    // Leaves while the marker is still walking; the prize must be added all the same.
    Game().GoToRoom();
    Wait(1);
    EXPECT_GT(Finds(), before);
}

TEST_F(QuestMapTest, ThePointsOfAStepAlongTheLeftEdgeStayOnScreen) {
    // Step 11 costs 55 tokens, all that the status gives.
    Amend("qme_status.php", [](Json& status) { status.Set("n", "10").Set("t", "55"); });
    Reply("qme_move.php", R"({"ur":"0","pe":"60","p":"60","n":"11","t":"0"})");
    Press("randomEventButton");
    Press("OnAdvance");
    Wait(0.9);
    EXPECT_GE(RectOf("mapMarker/itemIcon").x, 0);
}

TEST_F(QuestMapTest, EveryPanelOpensFromEveryOther) {
    Press("randomEventButton");
    // The rewards come twice, so that they are opened from the main panel and also from the
    // instructions.
    for (const char* tab : {"OnShowProgressionRewards", "OnShowInstructions", "OnShowProgressionRewards"}) {
        Press(tab);
        EXPECT_EQ(Exists("EVENT MILESTONE #1"), tab == std::string("OnShowProgressionRewards"));
    }
    // One step back from any of the panels returns to the map.
    Press("OnBack");
    EXPECT_TRUE(Exists("mainPanel"));
    EXPECT_FALSE(Exists("instructionsPanel") || Exists("rewardsListPanels"));
}

}  // namespace
}  // namespace ember
