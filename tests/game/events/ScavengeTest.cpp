/*
 * Plays the scavenge event through its screens and compares what they show with the counts behind
 * them. The tests feed tasks through CountScavengeTask, or write to the server's own tables, then
 * press buttons by name and read labels, sprites, rows and the requests sent. A duel victory is
 * the one task that a local count cannot finish, so the tests that claim a quest go through
 * WinADuelAndOpenTheEvent first. The rest cover the tabs and a damaged quest table.
 */
#include "EventTest.h"
#include "data/missions/ScavengeEventData.h"
#include "platform/widgets/Button.h"
#include "server/Calendar.h"
#include "server/state/Database.h"

namespace ember {
namespace {

class ScavengeTest : public EventTest {
protected:
    void SetUp() override { StartOn(SCAVENGE_DAY); }

    /// Wins a duel, three attacks in a row, and comes back to the event.
    void WinADuelAndOpenTheEvent() {
        StartDuel(FEEBLE);
        for (int attack = 0; attack < 3; ++attack) {
            Press("OnAttack");
            CloseNotices();
        }
        Press("OnContinue");
        Press("OnBack");
        Press("randomEventButton");
    }
};

TEST_F(ScavengeTest, FinishesTheFirstQuestAndStartsTheNextFromZero) {
    Game().CountScavengeTask(ScavengeEventData::TASK_LEVEL_UP_SURVIVORS, 25);
    // A count may be fractional: 1.9 is enough for this task, since two of the three read as done
    // below. The 25 level-ups are capped on the screen at the 10 that the quest asks for.
    Game().CountScavengeTask(ScavengeEventData::TASK_COMPLETE_QUEST_ALL, 1.9);
    Game().CountScavengeTask(ScavengeEventData::TASK_PVP_VICTORY);  // only the server's count holds
    Press("randomEventButton");
    EXPECT_EQ(Text("task1/qtyText"), "10/10");
    EXPECT_EQ(Text("task3/statusText"), "INCOMPLETE");
    EXPECT_EQ(Text("rewardTaskReqText"), "2/3");
    EXPECT_EQ(Text("rewardText"), "100 x ELITE TOKENS");
    Tap("OnClaimReward");
    EXPECT_EQ(ReadPopup()[1], "TASKS ARE INCOMPLETE");
    // The claim is refused before anything is sent, so the popup above comes from the game and not
    // from a reply.
    EXPECT_TRUE(Requests("se_claim.php").empty());
    Press("OnBack");

    WinADuelAndOpenTheEvent();
    EXPECT_TRUE(Exists("claimButton/noticeBadge"));
    Press("OnClaimReward");
    EXPECT_EQ(ReadPopup()[0], "QUEST COMPLETE");
    EXPECT_EQ(Text("currentlyAtText"), "QUEST #2");
    EXPECT_EQ(Text("task2/qtyText"), "0/5");

    Press("OnShowRewards");
    EXPECT_EQ(Count("PvpRewardInfoItem"), 8);
    EXPECT_EQ(Count("COMPLETED"), 1);
    Press("OnShowIntructions");
    // One step back from the rules, though they were opened over the rewards, leads straight to
    // the tasks. The panels do not pile up.
    Press("OnBack");
    EXPECT_TRUE(Exists("tasksPanel"));
    EXPECT_FALSE(Exists("instructionsPanel") || Exists("questsListPanel"));
}

TEST_F(ScavengeTest, TwoTabsLeadToTheQuestsAndTheRulesAndBackReturnsToTheTasks) {
    Press("randomEventButton");
    // Each call first checks that the menu has exactly these two active buttons, in this order,
    // and then returns the sprites of both. A tab that appears or goes missing after a press
    // therefore fails too.
    const auto lit = [&] {
        std::vector<std::string> tabs;
        GetDriver().Find("topMenu").ForEachActive([&](const Object& object) {
            if (object.GetComponent<Button>()) tabs.push_back(object.name);
        });
        EXPECT_EQ(tabs, (std::vector<std::string>{"howToPlayPanelButton", "rewardsPanelButton"}));
        return std::pair{SpriteName("howToPlayPanelButton"), SpriteName("rewardsPanelButton")};
    };
    using Faces = std::pair<std::string, std::string>;
    // The tasks panel has no tab of its own, so while it is open neither button is orange.
    const Faces neither{"buttonSlate", "buttonSlate"};
    EXPECT_EQ(lit(), neither);
    Press("OnShowRewards");
    EXPECT_EQ(lit(), Faces("buttonSlate", "buttonOrange"));
    Press("OnShowIntructions");
    EXPECT_EQ(lit(), Faces("buttonOrange", "buttonSlate"));
    Press("OnBack");
    EXPECT_TRUE(Exists("tasksPanel"));
    EXPECT_EQ(lit(), neither);
    Press("OnBack");
    EXPECT_EQ(Scene(), "RoomScene");
}

TEST_F(ScavengeTest, AClaimAnsweredAfterTheSceneWasLeftStillEmptiesTheCounters) {
    const int survivorLevels = ScavengeEventData::GetItemID(ScavengeEventData::TASK_LEVEL_UP_SURVIVORS);
    Game().CountScavengeTask(ScavengeEventData::TASK_LEVEL_UP_SURVIVORS, 12);
    Game().CountScavengeTask(ScavengeEventData::TASK_COMPLETE_QUEST_ALL);
    WinADuelAndOpenTheEvent();

    // The reply is held so that the scene is gone before it arrives. The first wait lets the room
    // open, the second lets the late answer take effect there.
    HoldReplies("se_claim.php");
    Press("OnClaimReward");
    Game().GoToRoom();
    Wait(1);
    ReleaseReplies("se_claim.php");
    Wait(1);
    EXPECT_EQ(Game().GetItemQty(survivorLevels), 0);
    EXPECT_TRUE(Game().HasUnclaimedRewards());
    // Nothing of the claim may be left over the room: no popup, and no loading screen still
    // waiting for the answer.
    EXPECT_FALSE(Exists("BasicPopupScript") || Game().loadingScreen->IsActive());
    Press("randomEventButton");
    EXPECT_EQ(Text("currentlyAtText"), "QUEST #2");
}

TEST_F(ScavengeTest, OnceTheLastQuestIsClaimedEveryQuestReadsAsDoneAndNothingIsOffered) {
    // The server has the first seven claimed, and the tasks of the last done: it counts all three itself.
    WinADuelAndOpenTheEvent();
    Quit();
    {
        using namespace server;
        Database db(Home() + "/server.db");
        // Seven steps make the eighth quest the current one. An update that matches no row is no
        // error in SQL, so the count of changed rows is what proves that the visit above left an
        // entry to amend.
        ASSERT_EQ(db.Run("UPDATE entries SET steps = 7 WHERE kind = ?", EventKind::Scavenge), 1);
        for (const rules::Task& task : rules::task::QUESTS.back().tasks) {
            // The SELECT supplies the entry's id, and OR REPLACE overwrites a count already stored
            // under the same key. Each task gets exactly the count that it asks for.
            db.Run("INSERT OR REPLACE INTO scavenge_counts SELECT id, ?, ? FROM entries WHERE kind = ?",
                   task.type, task.count, EventKind::Scavenge);
        }
    }
    StartInCamp();
    Wait(1.5);
    Press("randomEventButton");
    EXPECT_EQ(Text("currentlyAtText"), "QUEST #8");
    Press("OnClaimReward");
    EXPECT_EQ(ReadPopup()[0], "QUEST COMPLETE");

    // The first pass looks at the scene as the claim left it, the second at the scene opened anew.
    // Both must agree, so the finished state cannot depend on what was still on the screen.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        EXPECT_EQ(Scene(), "ScavengeEventScene");
        EXPECT_EQ(Text("currentlyAtText"), "QUEST #8");
        EXPECT_EQ(Count("tasksPanel/COMPLETED"), 3);
        EXPECT_EQ(Text("rewardTaskReqText"), "3/3");
        EXPECT_TRUE(Text("rewardText").starts_with("1 x "));
        EXPECT_FALSE(Exists("claimButton") || Exists("noticeBadge"));
        EXPECT_TRUE(Exists("claimedText"));
        Press("OnShowRewards");
        EXPECT_EQ(Count("questsListPanel/COMPLETED"), 8);
        EXPECT_FALSE(Exists("INCOMPLETE"));
        Press("OnBack");
        // The first Back closes the list of quests, this one leaves for the room, and the next
        // press enters the event again.
        Press("OnBack");
        Press("randomEventButton");
    }
    EXPECT_EQ(Requests("se_claim.php").size(), 1u);
    EXPECT_FALSE(Exists("BasicPopupScript"));
}

TEST_F(ScavengeTest, AMalformedQuestLosesOnlyItsRow) {
    Amend("se_status.php", [](Json& status) {
        // The table of quests is itself JSON held as text, so it has to be parsed, changed and
        // written back as text.
        Json table = Json::Parse(status["q"].Text());
        status.Set("q", table.Set("q2", "broken").ToString()).Set("qi", "8");
    });
    Press("randomEventButton");
    EXPECT_TRUE(SpriteName("rewardPortrait").starts_with("hero"));
    Press("OnShowRewards");
    EXPECT_EQ(Count("PvpRewardInfoItem"), 7);
    // Row #1 is the second row, counted from zero. With the second quest dropped it shows the
    // third, which keeps its own number and is not renumbered by its place.
    EXPECT_EQ(Text("PvpRewardInfoItem#1/rankNameText"), "Vizezedo's Quest #3");
}

}  // namespace
}  // namespace ember
