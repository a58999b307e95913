/*
 * Checks that the game still reads a server reply with clutter around it, and treats a foreign
 * page or a cut-off reply as a failed request. Each test runs the whole ALTERATIONS table against
 * one endpoint: Alter bends the reply, the test presses the buttons, and bRead decides which
 * outcome to expect. The rounds of a test share one game, so each measures a difference or resets
 * what the round before left behind.
 */
#include <functional>

#include "events/EventTest.h"

namespace ember {
namespace {

constexpr int FIREWORKS = ItemDB::ITEM_ID_EVENT_ITEM_FIREWORKS;

/// What a hosting front can do to a reply on its way, after the server has acted on the request.
struct Alteration {
    const char* name;
    std::function<std::string(const std::string& reply)> alter;
    bool bRead;  ///< the game still takes it for the reply
};

const std::string WARNING =
    "<br />\n<b>Warning</b>:  Undefined array key \"c\" in <b>/var/www/emho/x.php</b> on "
    "line <b>3</b><br />\n";

// The clutter carries brackets and braces of its own, so neither the first nor the last one in a
// reply can be taken for the edge of the data. The two pages ignore the real reply and hold braces
// in their styles, which must not pass for data. The cut-off entries need a reply of at least four
// characters: below that, size() - 4 wraps round and substr returns the text whole.
const Alteration ALTERATIONS[] = {
    {"a byte-order mark", [](const std::string& reply) { return "\xEF\xBB\xBF" + reply; }, true},
    {"byte-order marks and blanks",
     [](const std::string& reply) { return "\xEF\xBB\xBF\r\n\xEF\xBB\xBF " + reply; }, true},
    {"a warning line", [](const std::string& reply) { return WARNING + reply; }, true},
    {"a notice",
     [](const std::string& reply) { return "\nNotice: Undefined index: c in x.php on line 12\n" + reply; },
     true},
    {"a comment", [](const std::string& reply) { return "<!-- node 3: cache miss, 0.02s -->\n" + reply; },
     true},
    {"a tail with a bracket", [](const std::string& reply) { return reply + "\n<!-- node [3 -->"; }, true},
    {"a tail with a brace", [](const std::string& reply) { return reply + "<!-- cache{ -->"; }, true},
    {"a page's styles", [](const std::string&) { return "<html><style>p{margin:0}</style><p>Hi</p></html>"; },
     false},
    {"a sign-in page",
     [](const std::string&) {
         return "<!DOCTYPE html><html><head><title>Sign in</title><style>@font-face{src:url(/f/sans.woff2) "
                "format(\"woff2\"),url(/f/sans.woff) format(\"woff\");font-family:Sans} "
                "body{margin:0}</style>"
                "</head><body><form action=\"/login\"><input name=\"user\"></form></body></html>";
     },
     false},
    {"a cut-off reply", [](const std::string& reply) { return reply.substr(0, reply.size() - 4); }, false},
    {"a cut-off reply after a warning",
     [](const std::string& reply) { return WARNING + reply.substr(0, reply.size() - 4); }, false},
};

class AlteredRepliesTest : public EventTest {
protected:
    // Calling real() first lets the server act on the request before the body is changed, so a
    // failure seen by the game may still have taken effect there. The handler outlives this call
    // and holds the alteration by reference, which works because the table is static.
    void Alter(const std::string& endpoint, const Alteration& alteration) {
        Respond(endpoint, [&alteration](const SentRequest&, const auto& real) {
            HttpResponse response = real();
            response.body = alteration.alter(response.body);
            return response;
        });
    }
    void OpenShop() {
        Press("GoToShop");
        Press("ShowBuyItemsUI");
    }
};

TEST_F(AlteredRepliesTest, AGasRefillIsCreditedUnlessTheReplyIsNoReply) {
    StartOn(GATHER_DAY);
    Press("GoToShop");
    // This order goes through before shop.php is altered, so its reply arrives as sent.
    Press("buyItem5/OnBuy");
    Press("PlaceOrder");
    Press("OKAY");
    Press("ShowBuyItemsUI");
    for (const Alteration& alteration : ALTERATIONS) {
        SCOPED_TRACE(alteration.name);
        Alter("shop.php", alteration);
        const float gas = Game().GetEnergy();
        Press("ShopMenuItem#0/OnBuy");
        EXPECT_EQ(Text("popupTitle"), alteration.bRead ? "PURCHASE COMPLETE!" : "CONNECTION ERROR");
        EXPECT_EQ(Game().GetEnergy() - gas, alteration.bRead ? 30 : 0);
        Press("OKAY");
        // Closing the popup can lead back to the camp, and the next round has to start from the
        // shop's item list.
        if (Scene() == "RoomScene") Press("GoToShop");
        Press("ShowBuyItemsUI");
    }
}

TEST_F(AlteredRepliesTest, AReceiptIsConfirmedUnlessTheReplyIsNoReply) {
    StartOn(GATHER_DAY);
    for (const Alteration& alteration : ALTERATIONS) {
        SCOPED_TRACE(alteration.name);
        Alter("send_receipt.php", alteration);
        // Read again each round, as gems from earlier rounds stay in the balance.
        const double gems = Game().GetGems();
        Press("GoToShop");
        Press("buyItem2/OnBuy");
        Press("PlaceOrder");
        EXPECT_EQ(Exists("THANK YOU VERY MUCH!!"), alteration.bRead);
        EXPECT_EQ(Game().GetGems() - gems, alteration.bRead ? 200 : 0);
        // An unconfirmed receipt stays stored under "ur", while a confirmed one is removed at
        // once.
        EXPECT_EQ(Get("ur").empty(), alteration.bRead);

        // One that is still waiting goes again at the next start.
        ReplyNormally("send_receipt.php");
        // The endpoint answers normally again before the restart, so a receipt still waiting can
        // be confirmed and the next round begins with none.
        Restart();
        WaitFor("RoomScene");
        Wait(3);
        CloseNotices();
        EXPECT_EQ(Get("ur"), "");
    }
}

TEST_F(AlteredRepliesTest, AnExchangeSpendsTheItemsUnlessTheReplyIsNoReply) {
    StartOn(GATHER_DAY);
    JoinGatherEvent();
    for (const Alteration& alteration : ALTERATIONS) {
        SCOPED_TRACE(alteration.name);
        Alter("ge_exchange.php", alteration);
        const double kept = Game().GetItemQty(FIREWORKS);
        Game().AddItem(FIREWORKS, 40);
        Press("OnExchangeItems");
        EXPECT_EQ(ReadPopup()[1], alteration.bRead ? "EARNED 40 EVENT POINTS!" : "SERVER IS UNAVAILABLE");
        EXPECT_EQ(Game().GetItemQty(FIREWORKS), alteration.bRead ? 0 : kept + 40);
        // An unread reply leaves the 40 items in place. Without this the next exchange would offer
        // 80, and the popup would not say 40.
        Game().AddItem(FIREWORKS, -Game().GetItemQty(FIREWORKS));
    }
}

TEST_F(AlteredRepliesTest, AStatusPollSetsItsClockUnlessTheReplyIsNoReply) {
    StartOn(GATHER_DAY);
    for (const Alteration& alteration : ALTERATIONS) {
        SCOPED_TRACE(alteration.name);
        Alter("pvp_status.php", alteration);
        GetDriver().GetEngine().Dispatch([] {
            // Clears the time set by the round before, so that time left afterwards can come only
            // from this reply.
            Game().SetPvpDateStart(0, 0);
            Game().CheckForUpdates();
        });
        Wait(1);
        EXPECT_EQ(Game().GetPvpTimeLeft() > 0, alteration.bRead);
    }
}

TEST_F(AlteredRepliesTest, AnUploadIsReportedStoredUnlessTheReplyIsNoReply) {
    StartOn(GATHER_DAY);
    Press("GoToMoreOptions");
    Press("OnShowSettings");
    for (const Alteration& alteration : ALTERATIONS) {
        SCOPED_TRACE(alteration.name);
        Alter("save.php", alteration);
        Press("SyncToCloudSave");
        // The popup goes by the reply alone: in the failing rounds the upload has reached the
        // server all the same.
        EXPECT_EQ(ReadPopup()[1], alteration.bRead ? "UPLOADING SAVE SUCCESSFUL" : "UPLOADING HAS FAILED");
    }
}

TEST_F(AlteredRepliesTest, ARestoreReplacesTheGameUnlessTheReplyIsNoReply) {
    Sample(SampleSave::Late);
    // Without a time for the last autosave, the game uploads one soon after the start. Its "d"
    // field then serves as the expected backup.
    Set("_lastUpdatedAutosave", std::nullopt);
    StartInCamp();
    Wait(7);
    const Json backup = Json::Parse(Requests("save.php").back()["d"]);
    // The backup must differ from the marker 12345, or a restore could not be told from a game
    // left alone.
    ASSERT_NE(backup["g"].Text(), "12345");
    for (const Alteration& alteration : ALTERATIONS) {
        SCOPED_TRACE(alteration.name);
        // The marker and the restore flag are written while the game is closed, so the running
        // game cannot save over them. The next start then asks load.php for the backup.
        Quit();
        Set("g", "12345");
        Set("_loadAutosave", "1");
        Alter("load.php", alteration);
        Start();
        WaitFor("RoomScene");
        EXPECT_EQ(Get("g"), alteration.bRead ? backup["g"].Text() : "12345");
    }
}

}  // namespace
}  // namespace ember
