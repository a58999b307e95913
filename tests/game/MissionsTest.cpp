/*
 * Tests missions from the offer to the claimed result, with the video boost, the gas refill and
 * the move tokens that hang on them. Each test gets an early sample save, may change stored keys,
 * and then launches the game and goes to the board. The checks compare the screen with the game's
 * own state and with what was stored or sent; scripted replies take the place of a server in
 * trouble.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/MainThread.h"
#include "game/GameTest.h"
#include "platform/Numbers.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Stored missions that ended long ago.
constexpr const char* SURE_WIN = "1;100;100;1";
// Differs from the sure win in the third field alone, 0 for 100, and that is enough for a failed
// mission.
constexpr const char* SURE_LOSS = "1;100;0;1";
constexpr const char* BOSS_WIN = "5;2E+8;120;1";

class MissionsTest : public GameTest {
protected:
    // Makes the driver already, so options changed in a test's body wait for the next one. A test
    // may store another sample over this one.
    MissionsTest() { Sample(SampleSave::Early); }

    static MainThread& Game() { return MainThread::GetInstance(); }

    /// Waits out an entrance, and the back guard with it.
    void Press(const std::string& selector) {
        Tap(selector);
        Wait(1.1);
    }
    void OpenBoard() {
        StartInCamp();
        Press("GoToQuests");
    }
    void TapFirstOffer() {
        Press("OnExplore");
        Press("AvailableQuestMenuItem");
    }
    void BuyGems() {
        Game().SubmitReceipt(R"({"product":"com.orvane.emho.gems70", "order":"1"})");
        CloseNotices();
    }
};

TEST_F(MissionsTest, AMissionIsStartedWaitedForAndWon) {
    Set("sla", "1");
    Set("tcl", R"({"3011":"100"})");
    StartInCamp();
    EXPECT_TRUE(Exists("questsButtonBadge")) << "every slot is idle";
    Press("GoToQuests");
    EXPECT_THAT(Texts("ActiveQuestMenuItem#4/questNumberText"), ElementsAre("#5"));
    Press("ActiveQuestMenuItem#4/OnExplore");
    // Taken before the offer is pressed, to compare after the confirmation: 30 gas and a cost of 5
    // must leave 25.
    const int offers = Count("AvailableQuestMenuItem");
    const std::string name = Text("nameText");
    const double gasLeft = Game().GetEnergy() - *ParseNumber(Text("energyCostText"));
    Press("AvailableQuestMenuItem");
    EXPECT_THAT(Text("popupDesc"), HasSubstr(" GAS to send some survivors"));
    Press("OnConfirm");

    EXPECT_EQ(Game().GetEnergy(), gasLeft);
    EXPECT_EQ(Text("ActiveQuestMenuItem#4/nameText"), name);
    EXPECT_EQ(Text("progressText"), "Mission In Progress...");
    EXPECT_FALSE(Exists("OnClaim"));
    Press("OnExplore");
    EXPECT_EQ(Count("AvailableQuestMenuItem"), offers - 1);
    Press("OnBack");
    Press("OnBack");
    Wait(3);
    EXPECT_FALSE(Exists("questsButtonBadge"));
    EXPECT_FALSE(Exists("questsOverButtonContainer"));

    // The mission runs out while the game is closed, so the next start must find it finished.
    Restart(400);
    WaitFor("questsOverButtonContainer");
    CloseNotices();
    EXPECT_TRUE(Exists("questsButtonBadge"));
    Press("questsOverButtonContainer");
    EXPECT_EQ(Text("progressText"), "Mission Complete!");
    const double plans = Game().GetTealTechPlans();
    Press("OnClaim");
    EXPECT_THAT(Text("questSuccessPopup/popupTitle"), StartsWith("COMPLETED "));
    EXPECT_TRUE(Exists("scrollCanvas/TEAL TECH PLANS"));
    EXPECT_GT(Game().GetTealTechPlans(), plans);
    Press("OnClose");
    EXPECT_EQ(Count("OnExplore"), 5);
}

TEST_F(MissionsTest, ALostMissionOnlyEmptiesItsSlot) {
    Set("qis0", SURE_LOSS);
    OpenBoard();
    // Compared as stored text, so any item or win added or taken by the claim would show.
    const std::string items = Get("itd");
    const std::string wins = Get("qc");
    Press("OnClaim");
    EXPECT_EQ(Text("popupTitle"), "MISSION FAILED!");
    EXPECT_EQ(Get("qis0"), "");
    EXPECT_EQ(Get("itd"), items);
    EXPECT_EQ(Get("qc"), wins);
}

TEST_F(MissionsTest, OffersAreDistinctAndStandUntilTheirTimeIsUp) {
    Sample(SampleSave::Late);
    OpenBoard();
    Press("OnExplore");
    const auto offers = Texts("availableQuestsCanvas");
    std::set<std::string> monsters;
    for (int i = 0; i < Count("monsterPic"); ++i) monsters.insert(SpriteName("monsterPic#" + NumberText(i)));
    EXPECT_GT(monsters.size(), 1U);
    EXPECT_EQ(std::ssize(monsters), Count("AvailableQuestMenuItem"));

    const auto reopenAfter = [&](double seconds) {
        Press("OnBack");
        Press("OnBack");
        Away(seconds);
        CloseNotices();
        Press("GoToQuests");
        Press("OnExplore");
        return Texts("availableQuestsCanvas");
    };
    // The offers outlast 150 seconds, but not 30 more. The calls must keep this order, as the time
    // adds up over both.
    EXPECT_EQ(reopenAfter(150), offers);
    EXPECT_NE(reopenAfter(30), offers);
    // The first reopening lets the stage settle; another must then leave the count of objects as
    // it was, which shows that a visit leaves none behind.
    reopenAfter(0);
    const std::size_t settled = GetDriver().GetEngine().Stage().Count();
    reopenAfter(0);
    EXPECT_EQ(GetDriver().GetEngine().Stage().Count(), settled);
}

TEST_F(MissionsTest, OnlyAFinishedVideoBoostsAMission) {
    OpenBoard();
    const double gas = Game().GetEnergy();
    TapFirstOffer();
    Press("OnConfirm");
    // A skipped video leads back to the board with all five slots idle and no gas spent.
    Press("SkipAdvert");
    EXPECT_EQ(Count("OnExplore"), 5);
    EXPECT_EQ(Game().GetEnergy(), gas);
    EXPECT_EQ(Text("nextQuestBoosterCounterText"), "Booster Now Available");

    TapFirstOffer();
    const std::string offered = Text("successChanceText");
    // From "65% Success" this takes 65, and the popup must then offer "65% => 85%".
    const int chance = *ParseInt(offered.substr(0, offered.find('%')));
    EXPECT_THAT(Text("popupDesc"), HasSubstr(NumberText(chance) + "% => " + NumberText(chance + 20) + "%"));
    Tap("OnConfirm");
    // Long enough for the video to end, and short enough for the booster's countdown still to read
    // 9 minutes.
    Wait(7);
    EXPECT_EQ(Text("successChanceText"), NumberText(chance + 20) + "% Success");
    EXPECT_LT(Game().GetEnergy(), gas);
    EXPECT_THAT(Text("nextQuestBoosterCounterText"), StartsWith("Available in: 9m "));

    TapFirstOffer();
    EXPECT_EQ(Text("confirmButtonText"), "OKAY");
}

TEST_F(MissionsTest, GemsRefillAnEmptyTank) {
    OpenBoard();
    BuyGems();
    const double gems = Game().GetGems();
    Game().AddEnergy(-Game().GetEnergy());
    TapFirstOffer();
    Press("REFILL");
    EXPECT_EQ(Text("popupTitle"), "PURCHASE COMPLETE!");
    CloseNotices();
    EXPECT_EQ(Text("energyText"), "30/30");
    EXPECT_EQ(Text("totalGemsText"), NumberText(gems - 25));
    EXPECT_TRUE(Exists("availableQuestsCanvas"));
}

TEST_F(MissionsTest, AFailedRefillChangesNothing) {
    // The last field says whether closing the notice leads back to the board. Where it does not,
    // the loop presses back itself, since each round starts there.
    const struct {
        HttpResponse response;
        const char* subtitle;
        bool bGoesBack;
    } CASES[] = {
        {HttpResponse::Unreachable(), "SERVER IS UNAVAILABLE", true},
        {HttpResponse::Ok(" "), "SERVER IS UNAVAILABLE", false},
        {HttpResponse::Ok("<html>"), "SERVER IS UNAVAILABLE", false},
        {HttpResponse::Ok("{}"), "SERVER IS UNAVAILABLE", false},
        {HttpResponse::Ok(R"({"error":"No.", "g":"1"})"), "THERE WAS AN ERROR", true},
        {HttpResponse::WithStatus(500, R"({"error":"No."})"), "THERE WAS AN ERROR", false},
        {HttpResponse::WithStatus(500, "{}"), "THERE WAS AN ERROR", false},
    };
    OpenBoard();
    // Just the price of a refill, so any deduction would show. One reply carries "g" as 1, and the
    // gems must still read 25.
    Game().SetGems(25);
    Game().AddEnergy(-Game().GetEnergy());
    for (const auto& [response, subtitle, bGoesBack] : CASES) {
        SCOPED_TRACE(response.body);
        Reply("shop.php", response);
        TapFirstOffer();
        Press("REFILL");
        EXPECT_EQ(Text("popupSubtitle"), subtitle);
        CloseNotices();
        EXPECT_EQ(Game().GetGems(), 25);
        EXPECT_EQ(Game().GetEnergy(), 0);
        EXPECT_EQ(Exists("currentListCanvas"), bGoesBack);
        if (!bGoesBack) Press("OnBack");
    }
}

TEST_F(MissionsTest, AWinOnTheQuestMapsDaysBringsMoveTokensAtMostEveryTenMinutes) {
    // Ends the driver from the constructor; the next one uses the same folder, so the sample save
    // is still there.
    SetTime("2026-03-22T12:00:00");
    for (const char* slot : {"qis0", "qis1", "qis2", "qis3"}) Set(slot, SURE_WIN);
    OpenBoard();
    // Claims the next finished slot and tells whether tokens came. Their notice is closed before
    // the results.
    const auto claim = [&] {
        Press("OnClaim");
        const bool bFound = Exists("GOT MOVE TOKENS");
        if (bFound) Press("BasicPopupScript/OnClose");
        Press("questSuccessPopup/OnClose");
        Away(1);
        return bFound;
    };
    EXPECT_TRUE(claim());
    EXPECT_FALSE(claim());
    EXPECT_EQ(Requests("qme_mission.php").size(), 1U);

    for (const char* fruitless : {R"({"mtf":"0"})", "<html>"}) {
        Reply("qme_mission.php", fruitless);
        Away(600);
        CloseNotices();
        EXPECT_FALSE(claim()) << fruitless;
    }
    // Scripted requests are logged as well: 1 from before and 1 for each fruitless reply.
    EXPECT_EQ(Requests("qme_mission.php").size(), 3U);
}

TEST_F(MissionsTest, ResultsOpenAtTheirFirstRowAndScrollToTheirLast) {
    Set("qis0", SURE_WIN);
    Set("qis1", BOSS_WIN);
    Set("qis2", SURE_WIN);
    OpenBoard();
    // The whole row must fit: in a view from 200 to 800, a row at 700 may be 100 high but no more.
    const auto isInView = [&](const Object* row) {
        const Rect view = GetDriver().Find("questSuccessPopup/scrollView").ScreenRect();
        const Rect rect = row->ScreenRect();
        return rect.y >= view.y && rect.y + rect.height <= view.y + view.height;
    };
    while (Exists("OnClaim")) {
        Press("OnClaim");
        const auto rows = GetDriver().FindAll("QuestLootMenuItem");
        EXPECT_TRUE(isInView(rows.front()));
        // Ends far above the top of the screen, so that even a long list reaches its last row.
        GetDriver().Drag({320, 700}, {320, -2000});
        EXPECT_TRUE(isInView(rows.back()));
        Press("questSuccessPopup/OnClose");
    }
}

}  // namespace
}  // namespace ember
