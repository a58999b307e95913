/*
 * Plays the heroes scene through its buttons and checks the team kept in the save, the texts of
 * the cards and the experience merged from the server. The constructor loads a sample save and a
 * test may overwrite single keys, which has to happen before StartInCamp. Open and Leave then walk
 * between the camp and the heroes scene, and the results are read from the screen, the save or the
 * MainThread singleton.
 */
#include <gmock/gmock.h>

#include "core/MainThread.h"
#include "data/heroes/HeroDB.h"
#include "game/GameTest.h"

namespace ember {
namespace {

using testing::ElementsAre;

class RosterTest : public GameTest {
protected:
    RosterTest() { Sample(SampleSave::Early); }

    void Open() {
        Wait(1);  // the camp's guard
        Tap("GoToHeroes");
        Wait(0.6);
    }
    void Leave() {
        Tap("OnBack");
        Wait(0.6);
    }
    // Takes a place in the grid, not a hero's ID: with heroes 5, 1 and 2 in the grid, index 0 is
    // hero 5. It ends with the choice of positions open.
    void Choose(int gridIndex) {
        Tap("HeroSelectItem#" + std::to_string(gridIndex));
        Wait(0.3);
        Tap("OnAssign");
        Wait(0.3);
    }
    void Assign(int gridIndex, const std::string& positionButton) {
        Choose(gridIndex);
        Tap(positionButton);
        Wait(1.1);
    }
    // Reads the save and not the game's memory, so a change that was never stored fails. The order
    // is team leader, captain, point man, rear guard, with 0 for an empty position.
    std::string StoredTeam() { return Get("h1") + " " + Get("h2") + " " + Get("h3") + " " + Get("h4"); }
};

TEST_F(RosterTest, TheTutorialHoldsThePlayerUntilThereIsALeader) {
    Set("h1", "0");
    Set("tm", "1");
    Set("ts", "10");
    StartInCamp();
    Open();
    EXPECT_TRUE(Exists("miniNarratorTalk"));
    Leave();
    EXPECT_EQ(Scene(), "HeroesScene");

    Choose(0);
    // The position buttons are tapped right after this, so backing out must not take them away
    // while the tutorial waits for a leader.
    Tap("OnBackAssignOptions");
    Tap("SetToLtCaptain");
    Wait(0.3);
    EXPECT_EQ(StoredTeam(), "0 0 0 0");
    Tap("SetToTeamLeader");
    WaitFor("HERO COLLECTION");
    CloseNotices();
    EXPECT_EQ(StoredTeam(), "1 0 0 0");
    EXPECT_FALSE(Exists("miniNarratorTalk"));
    EXPECT_TRUE(Exists("handPointer4"));
    EXPECT_TRUE(Requests("hero_xp.php").empty());
    Leave();
    EXPECT_EQ(Scene(), "RoomScene");
}

TEST_F(RosterTest, HeroesFillAndSwapPositionsAndTheTeamKeepsALeader) {
    Set("h1", "0");
    Set("hxl", R"({"1":"1", "2":"1", "5":"1"})");
    StartInCamp();
    Open();
    const double attackPower = MainThread::GetInstance().GetTotalAttackPower();

    // The grid holds heroes 5, 1 and 2.
    const struct {
        int gridIndex;
        const char* button;
        const char* team;
    } steps[] = {{1, "SetToPointMan", "1 0 0 0"},  {1, "SetToLtCaptain", "1 0 0 0"},
                 {0, "SetToLtCaptain", "1 5 0 0"}, {0, "SetToPointMan", "1 0 5 0"},
                 {2, "SetToLtCaptain", "1 2 5 0"}, {0, "SetToTeamLeader", "5 2 1 0"}};
    // Hero 1, sent to point man in an empty team, becomes leader instead, and as the sole member
    // cannot leave that post. Hero 5 then moves from second to third and leaves a 0 behind. Made
    // leader at last, it swaps with hero 1, which gets the third position.
    for (const auto& step : steps) {
        Assign(step.gridIndex, step.button);
        EXPECT_EQ(StoredTeam(), step.team);
    }
    EXPECT_GT(MainThread::GetInstance().GetTotalAttackPower(), attackPower);
    EXPECT_EQ(SpriteName("hero1/portrait"), "hero5");
    Leave();
    EXPECT_EQ(SpriteName("leaderPortrait"), "heroInvade5") << "the camp shows its new leader";
    Open();

    Assign(0, "SetToRearGuard");
    EXPECT_EQ(StoredTeam(), "5 2 1 0") << "the fourth position needs four heroes";
    Tap("OnBackAssignOptions");
    Wait(0.3);
    Tap("heroAssignPopup/OnClose");
    Wait(0.3);
    Tap("hero4");
    EXPECT_TRUE(Exists("ASSIGN A HERO"));
}

TEST_F(RosterTest, TheCardShowsExperienceWithinTheLevel) {
    StartInCamp();
    Open();
    const struct {
        int xp;
        const char* level;
        const char* text;
    } cases[] = {
        {0, "1", "0/1"}, {1, "1", "0/1"}, {3, "2", "1/2"}, {5, "3", "1/4"}, {2048, "12", "2048 Found"}};
    // Level n begins at 2^(n-1) experience and needs as much again: 5 is level 3, which begins at
    // 4, so the card shows 1/4. At level 12 it shows the total instead.
    for (const auto& expected : cases) {
        MainThread::GetInstance().SetHeroXp(1, expected.xp);
        Tap("hero1");
        Wait(0.3);
        EXPECT_EQ(Text("HeroDataPopup/levelText"), expected.level);
        EXPECT_EQ(Text("HeroDataPopup/xpText"), expected.text);
        Tap("HeroDataPopup/OnClose");
        Wait(0.3);
    }
}

TEST_F(RosterTest, AFullRosterIsReachableAndVisitsPileNothingUp) {
    Sample(SampleSave::Late);
    StartInCamp();
    Open();
    EXPECT_EQ(Count("HeroSelectItem"), 78);
    // Hero 78's alliance counts in the team, and not in the grid.
    EXPECT_EQ(Text("hero1/apText"), "+316%");
    // Counted on the first visit, so that objects left behind by leaving and returning show up as
    // a difference.
    const std::size_t objects = GetDriver().GetEngine().Stage().Count();
    Assign(77, "SetToRearGuard");
    EXPECT_EQ(Get("h4"), std::to_string(HeroDB::GetInstance().GetAllHeroIDs().back()));

    Leave();
    Open();
    EXPECT_EQ(GetDriver().GetEngine().Stage().Count(), objects);
    EXPECT_EQ(Requests("hero_xp.php").size(), 1U);
}

TEST_F(RosterTest, TheServersExperienceOnlyRaisesAndIsAskedForUntilItArrivesWhole) {
    Set("hxl", R"({"1":"9", "12":"5"})");
    StartInCamp();
    const auto visit = [this](const std::string& reply) {
        Reply("hero_xp.php", reply);
        Open();
        Leave();
        const MainThread& game = MainThread::GetInstance();
        return std::vector{game.GetHeroXp(1), game.GetHeroXp(12), game.GetHeroXp(30)};
    };
    const auto listing = [](const char* entries) { return Json::Object().Set("r", entries).ToString(); };

    EXPECT_THAT(visit(R"({"error":"No."})"), ElementsAre(9, 5, 0));
    // The entry without a # spoils the reply: hero 12 before it is raised from 5 to 7, but hero 30
    // after it stays at 0, and the next visit asks again.
    EXPECT_THAT(visit(listing(R"({"r0":"12#7", "r1":"1", "r2":"30#2"})")), ElementsAre(9, 7, 0));
    // A whole reply. Hero 1 keeps its 9 against the server's 7, and no later visit asks, which is
    // why the 70 below never arrives.
    EXPECT_THAT(visit(listing(R"({"r0":"1#7", "r1":"30#2"})")), ElementsAre(9, 7, 2));
    EXPECT_THAT(visit(listing(R"({"r0":"1#70"})")), ElementsAre(9, 7, 2));
    EXPECT_EQ(Requests("hero_xp.php").size(), 3U);
}

}  // namespace
}  // namespace ember
