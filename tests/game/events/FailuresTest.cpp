/*
 * Feeds the event scenes failing, unreadable or refusing server replies and checks what the player
 * is told and what is kept. ExpectRecovers runs one button through every bad reply and then a
 * refusal, and the tests around it check that items, tokens and counts are unchanged. The last
 * test opens each event on a status that it cannot use and expects to end up in the camp, or on a
 * title that says why there is nothing to join.
 */
#include "EventTest.h"
#include "data/missions/ScavengeEventData.h"

namespace ember {
namespace {

constexpr const char* UNAVAILABLE = "SERVER IS UNAVAILABLE";

class EventFailuresTest : public EventTest {
protected:
    // One button and the endpoint behind it, with the popup texts expected for each kind of
    // failure. The refusal is the whole popup: title, subtitle and the server's own message.
    struct Request {
        const char* endpoint;
        const char* button;
        const char* unavailableTitle;
        Strings refusal;
        const char* unreachableSubtitle = UNAVAILABLE;  ///< when no reply came at all
    };

    /// Every kind of failure tells the player, and leaves the button ready for another try.
    void ExpectRecovers(const Request& request) {
        SCOPED_TRACE(request.endpoint);
        for (const HttpResponse& bad : BadReplies()) {
            SCOPED_TRACE(bad.body);
            // The reply is replaced before each press. A button that stayed disabled after a
            // failure would send nothing the next time and fail the checks.
            Reply(request.endpoint, bad);
            Press(request.button);
            const Strings popup = ReadPopup();
            EXPECT_EQ(popup[0], request.unavailableTitle);
            // A reply with status 200 did arrive but could not be used, so it reads as
            // unavailable. Only the 500 takes the subtitle that a request may choose for itself.
            EXPECT_EQ(popup[1], bad.status == 200 ? UNAVAILABLE : request.unreachableSubtitle);
        }
        // A well-formed error is passed on to the player: its text becomes the last line of the
        // popup.
        Reply(request.endpoint, R"({"error":"Not today."})");
        Press(request.button);
        EXPECT_EQ(ReadPopup(), request.refusal);
        // Four bad replies and one refusal make 5 requests, one for each press. The count covers
        // the whole test, so nothing may have called this endpoint before.
        EXPECT_EQ(Requests(request.endpoint).size(), BadReplies().size() + 1);
    }

    // A server error, a blank body, a body that is not JSON, and valid JSON whose "p" is not a
    // number.
    static std::vector<HttpResponse> BadReplies() {
        return {{.status = 500},
                {.status = 200, .body = " "},
                {.status = 200, .body = "<html>"},
                {.status = 200, .body = R"({"p":"many"})"}};
    }
};

TEST_F(EventFailuresTest, AFailedExchangeKeepsTheItems) {
    const Strings refusal{"EXCHANGE ERROR", "FAILED TO EXCHANGE ITEMS", "Not today."};
    StartOn(GATHER_DAY);
    // The two amounts differ, so that the counts of the two events cannot be mistaken for each
    // other.
    Game().AddItem(ItemDB::ITEM_ID_EVENT_ITEM_FIREWORKS, 5);
    Game().AddItem(ItemDB::ITEM_ID_EVENT_ITEM_GOLD_HAMMERS, 6);
    JoinGatherEvent();
    ExpectRecovers({"ge_exchange.php", "OnExchangeItems", "EXCHANGE ERROR", refusal});
    EXPECT_EQ(Text("totalEventItemsText"), "5");
    Press("OnBack");
    Press("miniEventButton");
    ExpectRecovers({"me_exchange.php", "OnExchangeItems", "EXCHANGE ERROR", refusal});
    EXPECT_EQ(Game().GetItemQty(ItemDB::ITEM_ID_EVENT_ITEM_GOLD_HAMMERS), 6);
}

TEST_F(EventFailuresTest, AFailedJoinLeavesTheTitleReadyForAnother) {
    StartOn(GATHER_DAY);
    // With a name already in the status, OnJoin sends its request at once instead of asking for
    // one, as ExpectRecovers needs its single press to do.
    Amend("ge_status.php", [](Json& status) { status.Set("u", "Ember"); });
    Press("randomEventButton");
    ExpectRecovers({"ge_join.php",
                    "OnJoin",
                    "CONNECTION ERROR",
                    {"UNABLE TO JOIN", "UNABLE TO JOIN EVENT", "Not today."},
                    "CAN'T CONNECT TO SERVER"});
    // A readable reply that still does not confirm the join has a message of its own.
    Reply("ge_join.php", R"({"s":"0"})");
    Press("OnJoin");
    EXPECT_EQ(ReadPopup()[2],
              "There was a problem enountered when trying to join the event. Please try again later.");

    EXPECT_TRUE(Exists("joinButton"));
    // Both replies go back to normal, so the name is asked for again. JoinGatherEvent starts from
    // the camp, hence the step back before it.
    ReplyNormally("ge_join.php");
    ReplyNormally("ge_status.php");
    Press("OnBack");
    JoinGatherEvent();
    EXPECT_TRUE(Exists("exchangePanel"));
    EXPECT_FALSE(Exists("titlePanel"));
}

TEST_F(EventFailuresTest, AFailedMoveKeepsTheTokens) {
    StartOn(QUEST_MAP_DAY);
    // 5 tokens are just enough for the first step, so the button really sends its request instead
    // of refusing for lack of tokens.
    Amend("qme_status.php", [](Json& status) { status.Set("t", "5"); });
    Press("randomEventButton");
    ExpectRecovers({"qme_move.php",
                    "OnAdvance",
                    "CONNECTION ERROR",
                    {"MOVE FAILED", "UNABLE TO MOVE FORWARD", "Not today."}});
    EXPECT_EQ(Text("totalEventTokensText"), "5");
}

TEST_F(EventFailuresTest, AFailedClaimKeepsTheCounts) {
    StartOn(SCAVENGE_DAY);
    Game().CountScavengeTask(ScavengeEventData::TASK_LEVEL_UP_SURVIVORS, 10);
    Game().CountScavengeTask(ScavengeEventData::TASK_COMPLETE_QUEST_ALL);
    Amend("se_status.php", [](Json& status) { status.Set("qd", R"({"4":"1"})"); });
    Press("randomEventButton");
    ExpectRecovers({"se_claim.php",
                    "OnClaimReward",
                    "CLAIM ERROR",
                    {"EXCHANGE ERROR", "FAILED TO CLAIM REWARD", "Not today."}});
    // The count of a task is held as the quantity of that task's item, so the 10 survivors counted
    // above must still be there.
    EXPECT_EQ(Game().GetItemQty(ScavengeEventData::GetItemID(ScavengeEventData::TASK_LEVEL_UP_SURVIVORS)),
              10);
}

TEST_F(EventFailuresTest, AStatusThatCannotBeUsedLeadsBackToTheCamp) {
    // Each scene is opened through a MainThread method, so the camp's buttons for the day do not
    // matter. An id of 0 means that there is no event, which has its own message; missing or
    // unreadable fields read as unavailable. With a single quest in the chain, "qi" of 3 lies
    // beyond even the finished state, while 2 and 1 both fall on that quest, whose data is empty.
    const struct {
        void (MainThread::*open)();
        const char* endpoint;
        const char* status;
        const char* subtitle;
    } cases[] = {
        {&MainThread::GoToGatherEvent, "ge_status.php", "", UNAVAILABLE},
        {&MainThread::GoToGatherEvent, "ge_status.php", R"({"ur":"0","geid":"3"})", UNAVAILABLE},
        {&MainThread::GoToMiniEvent, "me_status.php", R"({"ur":"0","meid":"3","p":"x"})", UNAVAILABLE},
        {&MainThread::GoToMiniEvent, "me_status.php", R"({"ur":"0","meid":"0"})", "THIS EVENT IS OVER"},
        {&MainThread::GoToQuestMapEvent, "qme_status.php", R"({"ur":"0","qmeid":"0"})", "EVENT HAS ENDED"},
        {&MainThread::GoToQuestMapEvent, "qme_status.php",
         R"({"ur":"0","qmeid":"3","qmepr":{"r0":"5"},"p":"0","n":"-9","t":"0"})", UNAVAILABLE},
        {&MainThread::GoToScavengeEvent, "se_status.php", R"({"ur":"0","seid":"0"})", "EVENT HAS ENDED"},
        {&MainThread::GoToScavengeEvent, "se_status.php", R"({"ur":"0","seid":"3","q":{"q1":{}},"qi":"3"})",
         "EVENT HAS ENDED"},
        // Past the last quest, the chain is finished and shows that last quest.
        {&MainThread::GoToScavengeEvent, "se_status.php", R"({"ur":"0","seid":"3","q":{"q1":{}},"qi":"2"})",
         UNAVAILABLE},
        {&MainThread::GoToScavengeEvent, "se_status.php", R"({"ur":"0","seid":"3","q":{"q1":{}},"qi":"1"})",
         UNAVAILABLE},
    };
    StartOn(QUEST_MAP_DAY);
    for (const auto& [open, endpoint, status, subtitle] : cases) {
        SCOPED_TRACE(status);
        Reply(endpoint, status);
        (Game().*open)();
        EXPECT_EQ(ReadPopup()[1], subtitle);
        // Every case must end back in the camp, which is also where the next one starts.
        EXPECT_EQ(Scene(), "RoomScene");
    }

    // For a gather, an id of 0 opens the title without a join button instead of sending the player
    // back with a popup.
    Reply("ge_status.php", R"({"ur":"0","geid":"0"})");
    Game().GoToGatherEvent();
    WaitFor("THIS EVENT IS COMING SOON...");
    EXPECT_FALSE(Exists("joinButton"));

    // Between two gathers, the last one is shown as over.
    ReplyNormally("ge_status.php");
    Game().GoToGatherEvent();
    WaitFor("THIS EVENT HAS ENDED");
    EXPECT_FALSE(Exists("joinButton"));
}

}  // namespace
}  // namespace ember
