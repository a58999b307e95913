#include "EventTest.h"

namespace ember {
namespace {

class EventNoticesTest : public EventTest {
protected:
    float HeightOf(const std::string& button) { return GetDriver().Find(button).position.y; }
};

TEST_F(EventNoticesTest, TheColumnClosesUpOverButtonsThatAreHidden) {
    StartOn(GATHER_DAY);
    EXPECT_EQ(SpriteName("randomEventButton"), "gatherNoticeIcon");
    EXPECT_EQ(SpriteName("miniEventButton"), "miniEventNoticeIcon4");
    EXPECT_TRUE(Text("expiryText").starts_with("2d 11h 59m"));
    EXPECT_EQ(HeightOf("miniEventButton"), -165 - 3 * 85);

    Game().SetLastRandomDealBoughtOn(GetDriver().Now());
    Wait(1.1);
    EXPECT_EQ(HeightOf("pvpEventButton"), -165);
    Game().SetLastRandomDealBoughtOn(0);
    Game().SetGatherEventDateStart(1, 0, 0);
    Wait(1.1);
    EXPECT_FALSE(Exists("saleEventButton") || Exists("randomEventButton"));
    EXPECT_EQ(HeightOf("miniEventButton"), -165 - 85);

    Press("miniEventButton");
    Press("OnBack");
    Press("saleEventButton");
    EXPECT_EQ(Scene(), "ShopScene");
}

TEST_F(EventNoticesTest, ThePvpButtonPresentsTheMonthsEvent) {
    StartOn(GATHER_DAY);
    Press("pvpEventButton");
    EXPECT_EQ(Text("popupTitle"), "LIMITED EVENT NOTICE!");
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
}

TEST_F(EventNoticesTest, EachFigureCountsDownAndOpensItsEvent) {
    StartOn(SCAVENGE_DAY);
    for (const std::string event : {"Scavenge", "Gather", "QuestMap"}) {
        SCOPED_TRACE(event);
        // The camp places its figure on entry, for the event that the last poll found.
        Press("miniEventButton");
        Press("OnBack");
        EXPECT_EQ(Count("endsInText"), 1);
        EXPECT_TRUE(Text(event + "EventBoss").starts_with("ENDS 4d 10h 5"));
        Press(event + "EventBoss");
        EXPECT_EQ(Scene(), event + "EventScene");
        Press("OnBack");

        Away(7 * SECONDS_PER_DAY);
        Game().CheckForUpdates();
        CloseNotices();
        EXPECT_EQ(Text(event + "EventBoss"), "EVENT HAS ENDED");
    }
}

}  // namespace
}  // namespace ember
