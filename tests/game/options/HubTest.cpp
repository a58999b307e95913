/*
 * Tests the options hub as a whole: its panels, notices, links, backup and reward calendar, and
 * what a visit leaves behind. Each test comes in from the camp, mostly through StartInHub, taps
 * handlers by name and reads the screen. Where a state would take long to reach by play, it is set
 * directly on MainThread or in the save. The tests of pools and object counts repeat the same
 * visit, so that anything not given back shows as a different number.
 */
#include "game/options/HubTest.h"

#include <map>
#include <set>

#include "core/MainThread.h"
#include "options/MoreOptionsPanel.h"
#include "options/inventions/TrophyMenuItem.h"
#include "options/loot/LootMenuItem.h"
#include "options/rewards/UnclaimedRewardItem.h"
#include "platform/scene/Engine.h"

namespace ember {
namespace {

TEST_F(HubTest, EachPanelReplacesTheHubAndLeadsBackToIt) {
    StartInHub();
    const std::pair<std::string, std::string> panels[] = {{"OnShowSettings", "settingsPanel"},
                                                          {"OnShowUnclaimedRewards", "unclaimedRewardPanel"},
                                                          {"OnShowInviteFriends", "inviteFriendsPanel"},
                                                          {"OnShowFriendsList", "friendsListPanel"},
                                                          {"OnShowTransfersList", "transferListPanel"}};
    for (const auto& [entry, panel] : panels) {
        Open(entry);
        EXPECT_FALSE(Exists("moreOptionsPanel")) << panel;
        // The panel's name in the selector picks the Back button inside that panel.
        Open(panel + "/OnBack");
        EXPECT_FALSE(Exists(panel)) << panel;
    }
    Open("moreOptionsPanel/OnBack");
    EXPECT_EQ(Scene(), "RoomScene");
}

TEST_F(HubTest, LeftAloneItsPictureNeverChanges) {
    StartInHub();
    DrawList first;
    GetDriver().GetEngine().Draw(first);
    for (int i = 0; i < 10; ++i) {
        // Ten looks, 0.7 apart, compare whole draw lists with the first one. Anything that moves,
        // blinks or counts by itself would differ in one of them.
        Wait(0.7);
        DrawList later;
        GetDriver().GetEngine().Draw(later);
        ASSERT_TRUE(later == first);
    }
}

TEST_F(HubTest, ANewColonyIsMarkedInTheHubButNotInTheCamp) {
    Sample(SampleSave::Late);
    // The chemicals are saved under this key, as the restore test below also shows. It is set
    // before the start, so the late save opens with none of them.
    Set("src", "0");
    StartInCamp();
    Wait(MainThread::GAME_TICK);
    EXPECT_TRUE(Exists("moreOptionsButtonBadge")) << "the first daily reward waits";
    Open("GoToMoreOptions");
    EXPECT_TRUE(Exists("unclaimedRewardNotice"));
    Open("OnShowUnclaimedRewards");
    Open("ClaimAll");
    Open("OnBack");
    EXPECT_TRUE(Exists("softResetNotice"));
    for (const char* mark : {"unclaimedRewardNotice", "trophyNotice", "lootNotice"})
        EXPECT_FALSE(Exists(mark)) << mark;
    Open("OnBack");
    // The soft reset notice is still up in the hub, yet the camp's badge is gone, so that notice
    // alone does not light the badge.
    EXPECT_FALSE(Exists("moreOptionsButtonBadge"));

    MainThread::GetInstance().MarkHasNewLoot(true);
    EXPECT_TRUE(MoreOptionsPanel::HasNotice());
    // The loot mark is taken away first, so that it cannot be what satisfies the second check.
    MainThread::GetInstance().MarkHasNewLoot(false);
    MainThread::GetInstance().AddChemicals(1e30);
    EXPECT_TRUE(MoreOptionsPanel::HasNotice());
}

TEST_F(HubTest, LinksLeadOutOfTheGame) {
    StartInHub();
    // The order matters: the checks below take the mail link as the first address and the new game
    // as the seventh.
    for (const char* link : {"OnEmailSupport", "OnGoToForums", "OnPrivacy", "OnCredits", "OnFacebook",
                             "OnMoreGames", "OnShowNewGame"})
        Tap(link);
    const Words& urls = GetDriver().GetEffects().openedUrls;
    // The set drops duplicates, so two buttons that lead to the same address fail here. It also
    // makes sure that index 6 exists before it is read.
    ASSERT_EQ(std::set(urls.begin(), urls.end()).size(), 7U);
    EXPECT_TRUE(urls[0].starts_with("mailto:support@example.com?subject=TECH%20SUPPORT")) << urls[0];
    // Which of the three icons is on show is not fixed here. The address has to belong to the icon
    // that the hub shows, and an unknown sprite makes at() throw.
    const std::map<std::string, std::string> games = {
        {"newGameIcon1", "lumbra"}, {"newGameIcon2", "saltmarsh"}, {"newGameIcon3", "bogglewick"}};
    EXPECT_EQ(urls[6], "market://details?id=com.orvane." + games.at(SpriteName("newGameIcon")));
}

TEST_F(HubTest, RestoringNamesTheLastBackupAndBringsItBack) {
    SetTime("2018-03-05T09:07:00");
    StartInHub();
    MainThread::GetInstance().AddChemicals(77);
    // The popup must name the time of the backup and not of the tap. The clock started at 9:07 and
    // has moved on by 120 seconds, and the line still says 9:07.
    Wait(120);
    Open("OnRestore");
    EXPECT_EQ(Text("popupSubtitle"), "FILE March 05, 2018 9:07 PST");
    Open("OnDecline");
    // Declining changes nothing. It also shows that the 77 had reached the save, so the restore
    // below has something to undo.
    EXPECT_EQ(Get("src"), "77");

    Open("OnRestore");
    Tap("OnConfirm");
    WaitFor("RoomScene");
    EXPECT_EQ(Get("src"), "0");
}

TEST_F(HubTest, RowsReturnToTheirPoolsOnEveryWayOut) {
    Sample(SampleSave::Late);
    StartInCamp();
    // The three ways out are going back to the camp, leaving for another scene, and restoring a
    // backup. The next round enters the hub from wherever the last one ended.
    for (const Words& wayOut : {Words{"OnBack"}, Words{"OnShowTechs"}, Words{"OnRestore", "OnConfirm"}}) {
        Open("GoToMoreOptions");
        for (const char* panel : {"OnShowLoot", "OnShowTrophies", "OnShowUnclaimedRewards"}) {
            Open(panel);
            Open("OnBack");
        }
        const auto rowsOut = [] {
            return std::vector{LootMenuItem::ActiveCount(), TrophyMenuItem::ActiveCount(),
                               UnclaimedRewardItem::ActiveCount()};
        };
        // Closing a panel keeps its rows out while the hub is open; they go back only when the hub
        // is left. The same numbers in each round show that reopening adds no rows to those of an
        // earlier visit.
        EXPECT_EQ(rowsOut(), (std::vector<std::size_t>{116, 29, 1}));
        for (const std::string& step : wayOut) Open(step);
        EXPECT_EQ(rowsOut(), (std::vector<std::size_t>{0, 0, 0})) << wayOut[0];
    }
}

TEST_F(HubTest, VisitsLeaveAsManyObjectsAsTheFirst) {
    Sample(SampleSave::Late);
    StartInCamp();
    const auto visit = [&](const Words& wayOut) {
        Open("GoToMoreOptions");
        for (const char* panel :
             {"OnShowLoot", "OnShowTrophies", "OnShowUnclaimedRewards", "OnShowSoftReset", "OnShowSettings",
              "OnShowInviteFriends", "OnShowFriendsList", "OnShowTransfersList"}) {
            Open(panel);
            Open("OnBack");
        }
        Open("OnShowDailyRewards");
        Open("DailyRewardPopup/OnClose");
        Open("OnShowTechs");
        Open("TechMenuItemScript");
        Open("GoToMoreOptions");
        for (const std::string& step : wayOut) Open(step);
        WaitFor("RoomScript");
        // A notice still open in the room would be counted with the objects, so all are closed
        // first.
        CloseNotices();
        return GetDriver().GetEngine().ObjectCount();
    };
    for (const Words& wayOut : {Words{"OnBack"}, Words{"OnRestore", "OnConfirm"}}) {
        // The first visit may create objects that are kept for reuse, so its count is the base and
        // not a number fixed in advance. Two more visits must end at exactly that count.
        const std::size_t first = visit(wayOut);
        EXPECT_EQ(visit(wayOut), first) << wayOut[0];
        EXPECT_EQ(visit(wayOut), first) << wayOut[0];
    }
}

TEST_F(HubTest, TheCalendarOpensByItselfOnANewDayAndFromTheHub) {
    Sample(SampleSave::Early);
    Start();
    WaitFor("DailyRewardPopup");
    EXPECT_EQ(Text("rewardDescText"), "DAY 1 REWARD: 100 FRIEND POINTS");
    EXPECT_EQ(Count("checkMark"), 1);

    // One day in seconds, so the calendar has to open again by itself, one day further on.
    Restart(86400);
    WaitFor("DailyRewardPopup");
    EXPECT_EQ(Text("rewardDescText"), "DAY 2 REWARD: 10 BLUE GEMS");
    CloseNotices();
    Open("GoToMoreOptions");

    // The day is an index from zero: 6 shows day 7 with seven ticks. Past the end, 15 stays at day
    // 15 with all its ticks, and -1 shows the last reward with no tick at all.
    const struct {
        int day;
        int ticks;
        const char* line;
    } days[] = {{6, 7, "DAY 7 REWARD: 50 SUPER TOKENS"},
                {14, 15, "DAY 15 REWARD: 50 BLUE GEMS"},
                {15, 15, "DAY 15 REWARD: 50 BLUE GEMS"},
                {-1, 0, "DAY 15 REWARD: 50 BLUE GEMS"}};
    for (const auto& [day, ticks, line] : days) {
        MainThread::GetInstance().dailyRewardDay = day;
        Open("OnShowDailyRewards");
        EXPECT_EQ(Count("checkMark"), ticks) << day;
        EXPECT_EQ(Text("rewardDescText"), line) << day;
        Open("DailyRewardPopup/OnClose");
    }
}

TEST_F(HubTest, EachDayOfTheCalendarNamesItsReward) {
    const char* lines[] = {"DAY 1 REWARD: 100 FRIEND POINTS",  "DAY 2 REWARD: 10 BLUE GEMS",
                           "DAY 3 REWARD: 50 ELITE TOKENS",    "DAY 4 REWARD: 15 BLUE GEMS",
                           "DAY 5 REWARD: 150 FRIEND POINTS",  "DAY 6 REWARD: 20 BLUE GEMS",
                           "DAY 7 REWARD: 50 SUPER TOKENS",    "DAY 8 REWARD: 200 FRIEND POINTS",
                           "DAY 9 REWARD: 75 ELITE TOKENS",    "DAY 10 REWARD: 25 BLUE GEMS",
                           "DAY 11 REWARD: 250 FRIEND POINTS", "DAY 12 REWARD: 100 ELITE TOKENS",
                           "DAY 13 REWARD: 35 BLUE GEMS",      "DAY 14 REWARD: 50 SUPER TOKENS",
                           "DAY 15 REWARD: 50 BLUE GEMS"};
    StartInHub();
    for (int day = 0; const char* line : lines) {
        // The old value is stored and then day goes up, so the check of the ticks below uses the
        // new one. On the first pass the index is 0 and one mark is expected.
        MainThread::GetInstance().dailyRewardDay = day++;
        Open("OnShowDailyRewards");
        EXPECT_EQ(Text("rewardDescText"), line);
        EXPECT_EQ(Count("checkMark"), day) << line;
        Open("DailyRewardPopup/OnClose");
    }
}

}  // namespace
}  // namespace ember
