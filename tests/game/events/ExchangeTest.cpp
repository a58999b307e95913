/*
 * Exchanges event items for points in the gather event and in the mini events, and checks the
 * counters, popups, milestones and requests that follow. Items are put straight into the inventory
 * and the scenes are then worked through their buttons. Some tests amend or hold the server's
 * replies to reach a moment that normal play would seldom show.
 */
#include "EventTest.h"
#include "platform/Numbers.h"

namespace ember {
namespace {

constexpr int FIREWORKS = ItemDB::ITEM_ID_EVENT_ITEM_FIREWORKS;
constexpr int HAMMERS = ItemDB::ITEM_ID_EVENT_ITEM_GOLD_HAMMERS;

using GatherEventTest = EventTest;
using MiniEventTest = EventTest;

TEST_F(GatherEventTest, JoinsExchangesAndReadsTheLists) {
    StartOn(GATHER_DAY);
    // The fraction tells the two roundings apart: the counter shows 120 whole items, while the
    // exchange rounds up and earns 121.
    Game().AddItem(FIREWORKS, 120.3);
    JoinGatherEvent();
    EXPECT_EQ(Requests("ge_join.php").at(0)["u"], "Ember");
    EXPECT_EQ(Text("totalEventItemsText"), "120");
    EXPECT_TRUE(Exists("exchangeNoticeBadge"));

    Press("OnExchangeItems");
    EXPECT_EQ(ReadPopup()[1], "EARNED 121 EVENT POINTS!");
    // The fraction is spent too, so nothing is left over for a second exchange.
    EXPECT_EQ(Game().GetItemQty(FIREWORKS), 0);
    EXPECT_EQ(Text("totalEventPointsText"), "121");
    EXPECT_FALSE(Exists("exchangeNoticeBadge"));

    Tap("OnExchangeItems");
    EXPECT_EQ(ReadPopup()[2],
              "You don't have enough FIREWORKS to exchange. Gather more from event missions.");
    // Still the one request from before, so the refusal for lack of items is made without asking
    // the server.
    EXPECT_EQ(Requests("ge_exchange.php").size(), 1U);

    Game().AddItem(FIREWORKS, 400);
    // Cleared first, so that the check below can only pass if this exchange sets it again. The
    // total is now 121 + 400 = 521 points, enough for one milestone.
    Game().SetHasUnclaimedRewards(false);
    Press("OnExchangeItems");
    EXPECT_TRUE(Game().HasUnclaimedRewards());
    EXPECT_EQ(ReadPopup()[1], "YOU HAVE UNCLAIMED REWARDS!");

    Press("OnShowProgressionRewards");
    EXPECT_EQ(Count("progressionRewardListCanvas/checkMark"), 1);
    Press("OnShowLeaderboards");
    EXPECT_TRUE(Exists("521 POINTS"));
    // The first back closes the lists, the second, straight after it, is ignored, and the third
    // leaves for the camp.
    Tap("OnBack");
    EXPECT_FALSE(Exists("rewardsListPanels"));
    Press("OnBack");
    EXPECT_EQ(Scene(), "GatherEventScene") << "a double tap must not leave";
    Press("OnBack");
    EXPECT_EQ(Scene(), "RoomScene");
}

TEST_F(GatherEventTest, TheTitleFollowsTheEventFromBeforeItsStartToAfterItsEnd) {
    StartOn(GATHER_DAY);
    // Moves the start to 5 seconds after the server's time and makes the event last 5 seconds.
    // With "st" at 1000000 it would run from 1000005 to 1000010, so the waits of 6 and 7 each
    // leave some slack.
    Amend("ge_status.php",
          [](Json& status) { status.Set("ds", NumberText(status["st"].AsNumber() + 5)).Set("d", "5"); });
    Press("randomEventButton");
    EXPECT_TRUE(Text("seasonEndsInText").starts_with("THIS EVENT STARTS IN"));
    EXPECT_FALSE(Exists("joinButton"));
    WaitFor("joinButton", 6);
    WaitFor("eventOverImage", 7);
    EXPECT_FALSE(Exists("joinButton"));
    // The milestones can still be read once the event is over.
    Press("listMenuBar/OnShowProgressionRewards");
    EXPECT_TRUE(Exists("EVENT MILESTONE #1"));
}

TEST_F(GatherEventTest, AnExchangeAnsweredAfterTheSceneWasLeftStillSpendsTheItemsSent) {
    StartOn(GATHER_DAY);
    JoinGatherEvent();
    Game().AddItem(FIREWORKS, 50);
    // Holding the reply keeps the exchange of 50 items open while the scene is left and 7 more
    // arrive. The late reply must take off the 50 that were sent, not the 57 then held, so 7
    // remain.
    HoldReplies("ge_exchange.php");
    Press("OnExchangeItems");
    Game().GoToRoom();
    Game().AddItem(FIREWORKS, 7);
    Wait(1);
    ReleaseReplies("ge_exchange.php");
    Wait(1);
    EXPECT_EQ(Game().GetItemQty(FIREWORKS), 7);
    // A reply that comes after its scene has gone must leave neither a popup nor the loading
    // screen over the camp.
    EXPECT_FALSE(Exists("BasicPopupScript") || Game().loadingScreen->IsActive());
}

TEST_F(MiniEventTest, ExchangesUpToTheLastMilestone) {
    StartOn(GATHER_DAY);
    // Here the counter rounds up as well: 2.4 hammers show as 3 and earn 3 points.
    Game().AddItem(HAMMERS, 2.4);
    Press("miniEventButton");
    EXPECT_EQ(Text("totalEventItemsText"), "3");
    EXPECT_EQ(Text("pointMarker2/qtyText"), "x50");
    EXPECT_EQ(SpriteName("pointMarker3/portrait"), "resourceGemsPhoto");
    Press("OnExchangeItems");
    EXPECT_EQ(ReadPopup()[1], "EARNED 3 REWARD POINTS!");
    EXPECT_EQ(Count("checkMark"), 0);

    // Brings the total to 3 + 2497 = 2500 points, which reaches the second milestone exactly.
    Game().AddItem(HAMMERS, 2497);
    Press("OnExchangeItems");
    EXPECT_EQ(ReadPopup()[1], "YOU HAVE UNCLAIMED REWARDS!");
    EXPECT_EQ(Count("checkMark"), 2);

    // 2500 + 4500 would make 7000, but the total stops at the last milestone, 6,000, and the
    // exchange button goes.
    Game().AddItem(HAMMERS, 4500);
    Press("OnExchangeItems");
    ReadPopup();
    EXPECT_EQ(Text("totalEventPointsText"), "6,000");
    EXPECT_TRUE(Exists("completedEventPanel"));
    EXPECT_FALSE(Exists("OnExchangeItems"));
}

TEST_F(MiniEventTest, AMarkerNeedsOnlyTheFirstRewardOfItsRecord) {
    StartOn(GATHER_DAY);
    Amend("me_status.php", [](Json& status) {
        // The first record has nothing before its colon and extra text after its reward, yet still
        // gets a marker. The second shows x2, the middle number of 5#2#16. The third has no reward
        // at all and gets no marker.
        status.Set("mepr", ListOf({":3#7#0:more", "2500:5#2#16", "5000"}));
    });
    Press("miniEventButton");
    EXPECT_EQ(SpriteName("pointMarker1/portrait"), "resourceSuperTokensPhoto");
    EXPECT_EQ(Text("pointMarker2/qtyText"), "x2");
    EXPECT_FALSE(SpriteName("pointMarker2/portrait").starts_with("hero1"));
    EXPECT_FALSE(Exists("pointMarker3"));
}

TEST_F(MiniEventTest, EachKindHasItsOwnLookAndItem) {
    const struct {
        const char* title;
        const char* panel;
        const char* item;
    } kinds[] = {{"FIND HEROES MINI-EVENT", "eventGetHeroesExchangePanel", "DOG TAGS"},
                 {"MISSIONS MINI-EVENT", "eventMissionsExchangePanel", "SKULL RINGS"},
                 {"FIND TOOLS MINI-EVENT", "eventToolsExchangePanel", "CANNED CARROTS"},
                 {"REBUILD MINI-EVENT", "eventBuildersExchangePanel", "GOLD HAMMERS"},
                 {"RADIO CALLS MINI-EVENT", "eventRadioCallsExchangePanel", "KEYCHAIN DOLLS"}};
    StartOn("2026-03-02T12:00:00");
    // The table follows the calendar: each round moves on 4 days to the next kind, and the icon's
    // number counts along from 1 to 5. Reordering the rows would break both.
    for (int number = 1; const auto& [title, panel, item] : kinds) {
        Press("miniEventButton");
        EXPECT_EQ(Text("eventNameText"), title);
        EXPECT_TRUE(Exists(panel));
        EXPECT_EQ(SpriteName("pointMarker1/pointsIcon"), "iconMiniEventPoints" + std::to_string(number++));
        // No items have been added, so the tap brings up the refusal, which names the item of this
        // kind.
        Tap("OnExchangeItems");
        EXPECT_TRUE(ReadPopup()[2].starts_with(std::string("You don't have enough ") + item));
        Press("OnBack");
        Away(4 * SECONDS_PER_DAY);
        Game().CheckForUpdates();
        CloseNotices();
        Wait(1.1);
    }
}

}  // namespace
}  // namespace ember
