/*
 * Checks what the camp shows about running events: the column of notice buttons, the strip of text
 * and the figure that counts down and opens its event. Some tests move the clock along the
 * server's calendar, while others write the status replies themselves to decide when an event
 * begins and ends. Buttons and strip follow changes within a visit, but a figure stays until the
 * camp is entered again, so the tests often leave and return.
 */
#include <array>

#include "EventTest.h"

namespace ember {
namespace {

class EventNoticesTest : public EventTest {
protected:
    // The status endpoints that are held and released together, to decide when the camp learns of
    // its events.
    static constexpr std::array POLLS{"pvp_status.php", "ge_status.php", "qme_status.php", "me_status.php",
                                      "se_status.php"};

    // Measured upwards, so a lower button has a more negative value.
    float HeightOf(const std::string& button) { return GetDriver().Find(button).position.y; }

    /// A status reply whose event began ten seconds ago and has `secondsLeft` to go; 0 for none.
    static std::string Status(const std::string& idKey, int secondsLeft, const std::string& before = "") {
        // Times are relative to a made-up server time of 1000000. With 40 seconds left the event
        // starts at 999990 and lasts 50, so it ends at 1000040. Text passed as `before` must end
        // in a comma, because the next field follows it directly.
        const std::string now = R"("st":1000000,)";
        if (secondsLeft == 0) return "{" + before + now + '"' + idKey + R"(":0})";
        return "{" + before + now + '"' + idKey + R"(":7,"ds":999990,"d":)" +
               std::to_string(secondsLeft + 10) + "}";
    }
    static std::string PvpStatus(int secondsLeft) {
        return Status("pvpeid", secondsLeft, R"("ur":0,"drd":-1,)");
    }

    /// Lets the event end while its figure stands in the camp, and opens the event from the figure.
    void OutliveTheEventAndOpenIt(const std::string& event) {
        // The events end at 23:00 on the fourth day after the test day, which is 4 days and 11
        // hours from noon. Ten minutes more is safely past that.
        constexpr double TILL_TEN_PAST_THE_END = (4 * 24 + 11) * 3600 + 600;  // from the test days' noon
        Away(TILL_TEN_PAST_THE_END);
        Game().CheckForUpdates();
        CloseNotices();
        // The button goes with the event, while the figure stays and is now the way in.
        EXPECT_FALSE(Exists("randomEventButton"));
        EXPECT_EQ(Text(event + "EventBoss"), "EVENT HAS ENDED");
        Press(event + "EventBoss");
        EXPECT_EQ(Scene(), event + "EventScene");
    }

    void ComeBackToCamp() {
        // Going through the shop makes the camp start afresh, which is when it places or drops its
        // figure.
        Tap("GoToShop");
        Wait(1);
        Tap("backButton");
        WaitFor("RoomScene");
        Wait(1.5);
    }
};

TEST_F(EventNoticesTest, TheColumnClosesUpOverButtonsThatAreHidden) {
    StartOn(GATHER_DAY);
    EXPECT_EQ(SpriteName("randomEventButton"), "gatherNoticeIcon");
    EXPECT_EQ(SpriteName("miniEventButton"), "miniEventNoticeIcon4");
    EXPECT_TRUE(Text("expiryText").starts_with("2d 11h 59m"));
    // Fourth place in the column: the top button stands at -165 and each further one 85 lower, so
    // three above put this one at -420.
    EXPECT_EQ(HeightOf("miniEventButton"), -165 - 3 * 85);

    // A deal bought just now hides the sale button, and the PVP button moves up into the top
    // place.
    Game().SetLastRandomDealBoughtOn(GetDriver().Now());
    Wait(1.1);
    EXPECT_EQ(HeightOf("pvpEventButton"), -165);
    // Clearing the purchase does not bring the sale button back during this visit. With the gather
    // ended as well, only the PVP button stands above, at -165, so the mini event's is at -250.
    Game().SetLastRandomDealBoughtOn(0);
    Game().SetGatherEventDateStart(1, 0, 0);
    Wait(1.1);
    EXPECT_FALSE(Exists("saleEventButton") || Exists("randomEventButton"));
    EXPECT_EQ(HeightOf("miniEventButton"), -165 - 85);

    Press("miniEventButton");
    Press("OnBack");
    // The sale button is back now that the camp has been entered again.
    Press("saleEventButton");
    EXPECT_EQ(Scene(), "ShopScene");
}

TEST_F(EventNoticesTest, ThePvpButtonPresentsTheMonthsEvent) {
    StartOn(GATHER_DAY);
    Press("pvpEventButton");
    EXPECT_EQ(Text("popupTitle"), "LIMITED EVENT NOTICE!");
    // Closing the notice stays in the camp; only its join button leads on to the list.
    Press("Back");
    EXPECT_EQ(Scene(), "RoomScene");
    Press("pvpEventButton");
    Press("JOIN PVP");
    EXPECT_EQ(Scene(), "PvpListScene");
}

TEST_F(EventNoticesTest, TheTutorialShowsNone) {
    StartInCamp();
    Wait(2);
    EXPECT_EQ(Texts("noticeButtons"), Strings{});
    EXPECT_FALSE(Exists("noticeButtons/OnTap"));

    // Not even for a season and an event that the controller knows of.
    Game().SetPvpDateStart(GetDriver().Now(), 600);
    Game().SetGatherEventDateStart(1, GetDriver().Now(), 600);
    Wait(2);
    EXPECT_FALSE(Exists("eventNotice") || Exists("GatherEventBoss") || Exists("noticeButtons/OnTap"));
}

TEST_F(EventNoticesTest, AnEventThatThePollsFindAfterTheCampHasStartedShowsInTheSameVisit) {
    Reply("pvp_status.php", PvpStatus(0));
    Reply("ge_status.php", Status("geid", 40));
    Reply("qme_status.php", Status("qmeid", 0));
    Reply("me_status.php", Status("meid", 0));
    Reply("se_status.php", Status("seid", 0));
    // Held before the game starts, so the camp comes up knowing of no event. Of the five replies
    // only the gather's has time left, 40 seconds.
    for (const char* poll : POLLS) HoldReplies(poll);
    StartEarlyGame();
    Wait(2);
    EXPECT_FALSE(Exists("GatherEventBoss") || Exists("eventNotice"));

    for (const char* poll : POLLS) ReleaseReplies(poll);
    Wait(1.1);
    EXPECT_EQ(Count("endsInText"), 1);
    EXPECT_TRUE(Text("eventNoticeText").starts_with("    Queen of the Undead Event ending in "));
    Wait(3);
    EXPECT_EQ(Count("endsInText"), 1) << "placed once only";
    EXPECT_TRUE(Text("GatherEventBoss").starts_with("ENDS "));

    // Each later visit places it once and leaves nothing behind.
    std::vector<std::size_t> objects;
    for (int visit = 0; visit < 3; ++visit) {
        ComeBackToCamp();
        EXPECT_EQ(Count("endsInText"), 1);
        // The first count is taken after one return and the last after three, so even one object
        // left behind on each visit would make them differ.
        objects.push_back(GetDriver().GetEngine().ObjectCount());
    }
    EXPECT_EQ(objects.front(), objects.back());

    // The strip goes with the event; the figure stays till the camp is left, saying so.
    Wait(30);
    // The waits since the replies were released add up to at least 11.6 seconds, so 30 more go
    // past the gather's 40.
    EXPECT_FALSE(Exists("eventNotice"));
    EXPECT_EQ(Text("GatherEventBoss"), "EVENT HAS ENDED");

    // A season and an event that a later poll finds bring the strip back, and a figure for the event.
    Reply("pvp_status.php", PvpStatus(600));
    Reply("ge_status.php", Status("geid", 0));
    Reply("se_status.php", Status("seid", 600));
    Game().CheckForUpdates();
    Wait(1.1);
    EXPECT_TRUE(Exists("ScavengeEventBoss"));
    // While a season and an event both run, the strip names the event; the season has its turn
    // once the event is gone.
    EXPECT_TRUE(Text("eventNoticeText").starts_with("    Vizezedo's Quests ending in "));
    Reply("se_status.php", Status("seid", 0));
    // 7 is the id that Status gives. The reply is changed too, so that a later poll does not bring
    // the event back.
    Game().SetScavengeEventDateStart(7, 0, 0);
    Wait(1.1);
    EXPECT_TRUE(Text("eventNoticeText").starts_with("    PVP Tournament ending in "));
    ComeBackToCamp();
    EXPECT_EQ(Count("endsInText"), 0);
}

TEST_F(EventNoticesTest, EachFigureCountsDownAndOpensItsEvent) {
    StartOn(SCAVENGE_DAY);
    // The order follows the calendar: these events start from SCAVENGE_DAY and come a week apart,
    // which is how far each round moves on.
    for (const std::string event : {"Scavenge", "Gather", "QuestMap"}) {
        SCOPED_TRACE(event);
        // The camp places its figure on entry, for the event that the last poll found.
        Press("miniEventButton");
        Press("OnBack");
        EXPECT_EQ(Count("endsInText"), 1);
        // The full 4 days and 11 hours have just begun to run down. Leaving out the last digit of
        // the minutes lets the check ignore the time that the start took.
        EXPECT_TRUE(Text(event + "EventBoss").starts_with("ENDS 4d 10h 5"));
        Press(event + "EventBoss");
        EXPECT_EQ(Scene(), event + "EventScene");
        Press("OnBack");

        Away(7 * SECONDS_PER_DAY);
        Game().CheckForUpdates();
        CloseNotices();
        // By now the next event is running, yet the figure placed on entry still speaks of the one
        // that it stands for.
        EXPECT_EQ(Text(event + "EventBoss"), "EVENT HAS ENDED");
    }
}

// The server names an ended gather or quest map until the next begins, so that its standings can be read.

TEST_F(EventNoticesTest, AnEndedGatherOpensOnItsTitleWithTheFinalStandings) {
    StartOn(GATHER_DAY);
    // 40 items become 40 points, which both the title and the standings must still show after the
    // end.
    Game().AddItem(ItemDB::ITEM_ID_EVENT_ITEM_FIREWORKS, 40);
    JoinGatherEvent();
    Press("OnExchangeItems");
    ReadPopup();
    Press("OnBack");

    OutliveTheEventAndOpenIt("Gather");
    EXPECT_EQ(Text("seasonEndsInText"), "THIS EVENT HAS ENDED");
    EXPECT_TRUE(Exists("eventOverImage") && Exists("rewardsText"));
    EXPECT_FALSE(Exists("joinButton") || Exists("exchangePanel"));
    EXPECT_EQ(Text("totalEventPointsText"), "40");
    Press("listMenuBar/OnShowProgressionRewards");
    EXPECT_GT(Count("progressionRewardListCanvas/PvpRewardInfoItem"), 0);
    Press("OnShowLeaderboards");
    EXPECT_TRUE(Exists("40 POINTS") && Exists("nearbyLeaderboardHighlight"));

    // The first press closes the lists and the second leaves the event.
    Press("OnBack");
    Press("OnBack");
    EXPECT_EQ(Scene(), "RoomScene");
    EXPECT_FALSE(Exists("GatherEventBoss")) << "the figure is gone once the camp is entered again";
}

TEST_F(EventNoticesTest, AnEndedQuestMapOpensOnItsBoardWithTheFinalStandings) {
    StartOn(QUEST_MAP_DAY);
    OutliveTheEventAndOpenIt("QuestMap");
    // An event that has ended but is still named by the server opens normally, without the popup
    // that turns the player away.
    EXPECT_FALSE(Exists("BasicPopupScript"));
    EXPECT_TRUE(Exists("mainPanel/mapMarker"));
    EXPECT_EQ(Text("timeLeftText"), "ENDED");
    Press("OnShowProgressionRewards");
    EXPECT_GT(Count("progressionRewardListCanvas/PvpRewardInfoItem"), 0);
    Press("OnShowLeaderboards");
    EXPECT_GT(Count("leaderboardsListCanvas/PvpLeaderboardItem"), 0);
}

}  // namespace
}  // namespace ember
