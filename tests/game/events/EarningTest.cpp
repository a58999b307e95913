/*
 * Claims a finished mission in the camp and checks that its winnings arrive in the event that runs
 * on that day. WinMissionOn sets the clock and the save, starts the game and claims; ReturnToCamp
 * then closes the success popup, so that the event's button can be pressed.
 */
#include "EventTest.h"
#include "platform/Numbers.h"

namespace ember {
namespace {

/// Follows what is won elsewhere in the game all the way into its event.
class EventEarningTest : public EventTest {
protected:
    /// Starts with a mission that has ended and cannot be lost, and claims it.
    void WinMissionOn(const char* day, int questID) {
        // The day and the saved mission have to be in place before StartInCamp, which starts the
        // game on them.
        SetTime(day);
        Sample(SampleSave::Early);
        Set("qis0", std::to_string(questID) + ";100;100;1");
        StartInCamp();
        Wait(1.5);
        Press("GoToQuests");
        Press("OnClaim");
    }

    void ReturnToCamp() {
        Press("questSuccessPopup/OnClose");
        Press("OnBack");
    }
};

TEST_F(EventEarningTest, AnEventMissionsFireworksBecomePoints) {
    constexpr int ZOMBIE_BACKPACKER = 18;
    WinMissionOn(GATHER_DAY, ZOMBIE_BACKPACKER);
    ReturnToCamp();
    JoinGatherEvent();
    // Kept as the displayed text, since the points shown after the exchange must match it exactly:
    // one point for each item, starting from none.
    const std::string found = Text("totalEventItemsText");
    EXPECT_GT(ParseInt(found), 150);
    Press("OnExchangeItems");
    ReadPopup();
    EXPECT_EQ(Text("totalEventPointsText"), found);
}

TEST_F(EventEarningTest, AMissionsMoveTokensPayForAStep) {
    WinMissionOn(QUEST_MAP_DAY, 1);
    // Read before ReturnToCamp, which expects to find the success popup's own close button.
    const std::string announced = ReadPopup()[1];
    ReturnToCamp();
    Press("randomEventButton");
    const std::string found = Text("totalEventTokensText");
    EXPECT_EQ(announced, "FOUND " + found + " MOVE TOKENS");
    Press("OnAdvance");
    // The first step on the map costs 5 tokens.
    EXPECT_EQ(ParseInt(Text("totalEventTokensText")), std::stoi(found) - 5);
}

TEST_F(EventEarningTest, AMissionCountsForTheQuestAndForTheMiniEvent) {
    WinMissionOn(SCAVENGE_DAY, 1);
    ReturnToCamp();
    Press("randomEventButton");
    EXPECT_EQ(Text("task2/statusText"), "COMPLETED");
    Press("OnBack");
    Press("miniEventButton");
    EXPECT_EQ(Text("totalEventItemsText"), Text("yield/items")) << "what the scene promises for a common one";
}

}  // namespace
}  // namespace ember
