/*
 * Answers the game's status polls with short texts and checks which events, items and rewards
 * follow. A settled game polls at boot, and CheckForUpdates polls again. Reply fails when no
 * request waits for its endpoint, so each answer here follows one of the two.
 */
#include "core/CoreTest.h"

namespace ember {
namespace {

using ::testing::ElementsAre;

using EventsTest = CoreTest;

TEST_F(EventsTest, TheTutorialPollsNothingAndSeesNoEvent) {
    // These times put a gather event at this very moment, so it is the tutorial that hides it.
    Boot({{"geds", NumberText(START)}, {"ged", "900"}});
    EXPECT_TRUE(fakes.http.sent.empty());
    EXPECT_FALSE(Game().HasGatherEvent());
}

TEST_F(EventsTest, ThePvpStatusSetsTheSeasonTheInboxAndTheDailyReward) {
    Boot(Settled());
    std::vector<int> days;
    Game().hooks.showDailyReward = [&](Object&, int day) { days.push_back(day); };
    EXPECT_EQ(fakes.http.sent.at(0).url, "https://game.test/emho/pvp_status.php?id=7&t=secret&c=1&");

    Reply("pvp_status.php", "{ur:1, drd:4, st:100, pvpeid:2, ds:40, d:900}");
    // The server's time is 100 and the season began at 40, so 60 of its 900 seconds are gone.
    EXPECT_EQ(Game().GetPvpTimeLeft(), 840);
    Game().CheckForUpdates();
    // A pvpeid of 0 ends the season, but ur:0 does not take back the unclaimed reward, and day 4
    // is not shown a second time.
    Reply("pvp_status.php", "{ur:0, drd:4, st:100, pvpeid:0}");
    EXPECT_EQ(Game().GetPvpDateStart(), 0);
    EXPECT_TRUE(Game().HasUnclaimedRewards());
    EXPECT_THAT(days, ElementsAre(4));
}

TEST_F(EventsTest, OnlyANewerEventEmptiesItsItems) {
    const struct {
        std::string endpoint, idKey;
        int itemID;
        bool (MainThread::*isOn)() const;
    } events[] = {{"ge_status.php", "geid", 10000, &MainThread::HasGatherEvent},
                  {"me_status.php", "meid", 10003, &MainThread::HasMiniEvent},
                  {"se_status.php", "seid", 20015, &MainThread::HasScavengeEvent}};
    for (const auto& [endpoint, idKey, itemID, isOn] : events) {
        SCOPED_TRACE(endpoint);
        Boot(Settled());
        // The three answers come in one run: 12 is new and empties the items, 12 again leaves
        // them, and so does 0, which does not replace the stored ID either.
        for (const auto& [eventID, left] : {std::pair{"12", 0}, {"12", 5}, {"0", 5}}) {
            Game().SetItemQty(itemID, 5);
            Game().CheckForUpdates();
            Reply(endpoint, "{st:100, ds:40, d:900, p:5000, " + idKey + ":" + eventID + "}");
            EXPECT_EQ(Game().GetItemQty(itemID), left);
            EXPECT_TRUE((Game().*isOn)());
        }
        EXPECT_EQ(Flushed(idKey), "12");
        // All three answers carry p:5000, but it completes the mini event alone.
        EXPECT_EQ(Game().IsMiniEventComplete(), idKey == "meid");
    }
}

TEST_F(EventsTest, TheQuestMapRunsOnlyWhileTheServerSaysSo) {
    Boot(Settled({{"qmeds", NumberText(START)}, {"qmed", "900"}}));
    // The stored times alone do not start this event.
    EXPECT_FALSE(Game().HasQuestMapEvent());
    for (const auto& [text, bOn] :
         {std::pair{"{st:1, qmeid:3, ds:1, d:50}", true}, {"{st:1, qmeid:0}", false}}) {
        Game().CheckForUpdates();
        Reply("qme_status.php", text);
        EXPECT_EQ(Game().HasQuestMapEvent(), bOn);
    }
}

TEST_F(EventsTest, AStatusCountsUpToItsFirstBadMember) {
    Boot(Settled({{"qmeds", NumberText(START)}, {"qmed", "900"}}));
    // ds cannot be read as a number, so the d:50 behind it is not taken and the stored 900 stays.
    Reply("qme_status.php", "{st:1, qmeid:3, ds:soon, d:50}");
    EXPECT_TRUE(Game().HasQuestMapEvent());
    EXPECT_EQ(Game().questMapEventDuration, 900);
    // Here d is absent: p still counts, but the new ID is not taken over.
    Reply("me_status.php", "{st:1, meid:3, p:5000, ds:1}");
    EXPECT_TRUE(Game().IsMiniEventComplete());
    EXPECT_EQ(Game().miniEventID, 0);
}

TEST_F(EventsTest, ABrokenStatusChangesNothingAndSaysNothing) {
    // Empty, not JSON, cut short, without its times, a number too large for a double, and an ID
    // too large for a 32-bit int.
    for (const char* text : {"", "<html>", R"({"ur":"0", "drd)", "{ur:0, drd:-1, pvpeid:0, geid:9}",
                             "{ur:0, drd:-1, st:1e999, pvpeid:1, geid:9, ds:1, d:1}",
                             "{ur:0, drd:-1, st:1, pvpeid:99999999999, geid:9, ds:1}"}) {
        Boot(Settled({{"pvpd", "5"}}));
        Reply("pvp_status.php", text);
        Reply("ge_status.php", text);
        EXPECT_EQ(Game().pvpDuration, 5) << text;
        EXPECT_EQ(Game().gatherEventID, 0) << text;
        EXPECT_EQ(Shown("popupTitle"), "");
    }
}

}  // namespace
}  // namespace ember
