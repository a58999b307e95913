/*
 * Tests the inbox of unclaimed rewards, from the list that the server sends to the heroes and
 * balances credited by a claim. ListOf builds a reply from records, OpenFullInbox shows three of
 * them, and ConfirmClaimsThenList answers the claim and the list after it differently, although
 * both go to the same address. The tests then check rows, popups, the state in MainThread and the
 * save. Several depend on order: a claim is credited before the next list arrives, and that list
 * may fail.
 */
#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "game/options/HubTest.h"
#include "options/rewards/UnclaimedRewardItem.h"
#include "platform/Strings.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

class InboxTest : public HubTest {
protected:
    // A record is its id, a code for the kind, a quantity, a hero, a text and a time, parted by
    // semicolons. The records are keyed r0, r1 and so on, and the list goes into the reply as
    // text. No records give an empty list, which is still a good reply.
    static std::string ListOf(const Words& records) {
        Json list = Json::Object();
        for (const std::string& record : records) list.Set("r" + std::to_string(list.Count()), record);
        return Json::Parse(R"({"g":"1234", "fp":"1", "et":"2", "st":"3", "syt":"1000"})")
            .Set("r", list.ToString())
            .ToString();
    }

    /// Three copies of hero 12, some gems, and one more copy.
    void OpenFullInbox() {
        Reply("unclaimed.php",
              ListOf({"7;5;3;12;A <color=red>prize</color>;910", "8;4;50;0;Gems;0", "9;5;1;12;Another;0"}));
        Open("OnShowUnclaimedRewards");
    }

    /// Claims are confirmed, and the list that follows them gets this answer.
    void ConfirmClaimsThenList(const HttpResponse& list) {
        // The list is captured by value because the handler is called after this function has
        // returned. Only requests with c set to view get it; any other, such as a claim, is
        // confirmed with an empty object.
        Respond("unclaimed.php", [list](const SentRequest& request, const auto&) {
            return request["c"] == "view" ? list : HttpResponse::Ok("{}");
        });
    }

    // Reads the save and not the running game, so it tells whether a hero would survive a crash.
    std::string StoredXp() { return Json::Parse(Get("hxl"))["12"].Text(); }
};

TEST_F(InboxTest, TheDailyRewardIsClaimedFromTheServer) {
    StartInHub();
    Open("OnShowUnclaimedRewards");
    const int before = MainThread::GetInstance().GetFP();
    EXPECT_EQ(Text("itemName"), "FRIEND POINTS");
    EXPECT_EQ(Text("qtyText"), "x100");
    Open("OnClaim");
    EXPECT_EQ(Text("fpText"), std::to_string(before + 100));
    EXPECT_FALSE(Exists("UnclaimedRewardItem"));

    // Once the inbox is empty, neither claiming all nor opening it again may send anything.
    Requests().clear();
    Open("ClaimAll");
    Open("OnBack");
    Open("OnShowUnclaimedRewards");
    EXPECT_TRUE(Requests("unclaimed.php").empty());
}

TEST_F(InboxTest, RowsShowTheirRecordsAndReturnWithTheScene) {
    StartInHub();
    OpenFullInbox();
    EXPECT_EQ(Text("gemsText"), "1,234");
    EXPECT_EQ(Text("itemDesc"), "A <color=red>prize</color>");
    // A record's age is the reply's syt less the record's own time: 1000 - 910 = 90.
    EXPECT_EQ(Text("dateReceivedText"), "Received " + MainThread::formatBigTime(90) + " ago");
    EXPECT_EQ(SpriteName("UnclaimedRewardItem/portrait"), "hero12");
    EXPECT_EQ(Text("UnclaimedRewardItem#1/itemName"), "BLUE GEMS");
    EXPECT_EQ(GetDriver().Find("UnclaimedRewardItem#2").position.y, -525);
    EXPECT_EQ(GetDriver().Find("scrollCanvas").size.y, 950);

    Open("OnBack");
    Open("OnShowTechs");
    EXPECT_EQ(UnclaimedRewardItem::ActiveCount(), 0U);
    // The three rows are kept idle and not destroyed, ready for the next list.
    EXPECT_EQ(UnclaimedRewardItem::IdleCount(), 3U);
}

TEST_F(InboxTest, ARowShowsItsOwnRecordWholeWithAnAgeThatIsNeverBelowZero) {
    const std::string story =
        "Third place in the Queen of the Undead event.\nThank you for fighting on when the event closed, we "
        "counted every point you gathered.";
    StartInHub();
    // With syt at 1000, the first record is 1000 + 2700 = 3700 seconds old, which is 1h 1m 40s.
    // The second lies 3700 seconds ahead, and its age is held at zero.
    Reply("unclaimed.php", ListOf({"7;4;50;0;" + story + ";-2700", "8;1;5;0;Early\nbird;4700"}));
    Open("OnShowUnclaimedRewards");
    EXPECT_EQ(Text("UnclaimedRewardItem#0/dateReceivedText"), "Received 1h 1m 40s ago");
    EXPECT_EQ(Text("UnclaimedRewardItem#1/dateReceivedText"), "Received 0h 0m 0s ago");

    const Object& row = GetDriver().Find("UnclaimedRewardItem#0");
    Label& desc = *GetDriver().Find("UnclaimedRewardItem#0/itemDesc").GetComponent<Label>();
    EXPECT_EQ(desc.text, story);
    const TextLayout& layout = desc.GetLayout();
    std::u32string shown;
    for (const TextLayout::Glyph& glyph : layout.glyphs) shown += glyph.code;
    // The word after the line break. It must start at the same x as the first letter of the story
    // and lower than the glyph before it, which is how a kept break looks in the layout.
    const auto thank = shown.find(U"Thank");
    ASSERT_NE(thank, std::u32string::npos);
    EXPECT_EQ(layout.glyphs[thank].pen.x, layout.glyphs[0].pen.x) << "its line break is kept";
    EXPECT_GT(layout.glyphs[thank].pen.y, layout.glyphs[thank - 1].pen.y);
    // Blanks are left out only where lines break.
    std::u32string letters = DecodeUtf8(story);
    for (const char32_t blank : {U'\n', U' '}) {
        std::erase(letters, blank);
        std::erase(shown, blank);
    }
    EXPECT_EQ(shown, letters) << "all of it is laid out";
    EXPECT_GE(layout.fontSize, 14);
    const Rect area = desc.GetObject().ScreenRect();
    // The intersection equals the label's area only if no part of that area lies outside the row.
    EXPECT_EQ(row.ScreenRect().Intersection(area), area) << "it stays in its row";

    // The next list reuses the rows: one that showed gems gets a code that this game does not know.
    ConfirmClaimsThenList(HttpResponse::Ok(ListOf({"9;9;7;0;A crate;0"})));
    Open("ClaimAll");
    ASSERT_EQ(Count("UnclaimedRewardItem"), 1);
    EXPECT_EQ(Text("itemName"), "REWARD");
    // The record says 7, but no quantity is shown for an unknown kind. The portrait and the name
    // must also be replaced, or the reused row would still show what it held before.
    EXPECT_EQ(GetDriver().Find("qtyText").GetComponent<Label>()->text, "");
    EXPECT_EQ(SpriteName("UnclaimedRewardItem/portrait"), "unknownPhoto");
    EXPECT_EQ(Text("itemDesc"), "A crate");
}

TEST_F(InboxTest, HeroesAreRevealedInOrderEachWithItsOwnFigures) {
    StartInHub();
    OpenFullInbox();
    ConfirmClaimsThenList(HttpResponse::Ok(ListOf({})));
    Open("ClaimAll");
    // Hero 12 gets three copies and then one more. The first popup must show the level reached
    // with 3, the second the level reached with 4. If both read the final state, the first would
    // say 3 as well.
    for (const char* level : {"2", "3"}) {
        Wait(2);
        EXPECT_EQ(Text("heroLevelText"), level);
        Tap("OnNext");
    }
    EXPECT_FALSE(Exists("NewHeroPopup"));
    EXPECT_EQ(MainThread::GetInstance().GetHeroXp(12), 4);
}

TEST_F(InboxTest, AClaimedHeroIsKeptAndNotCreditedTwiceWhenTheNextListFails) {
    StartInHub();
    OpenFullInbox();
    ConfirmClaimsThenList(HttpError());
    HoldReplies("unclaimed.php");
    Tap("OnClaim");
    EXPECT_EQ(Requests("unclaimed.php").back()["urid"], "7");
    ReleaseReplies("unclaimed.php");
    Wait(0.1);
    // The three copies are in the save almost at once, before the failed list has been dealt with
    // and its notice closed.
    EXPECT_EQ(StoredXp(), "3");
    Wait(1);
    TakeNotice();

    Open("OnShowUnclaimedRewards");
    Wait(1);
    Tap("OnNext");
    // A request for the list would still be answered with an error, so these two rows are the ones
    // that the game kept. The claimed one is not among them.
    EXPECT_EQ(Count("UnclaimedRewardItem"), 2);
    Open("ClaimAll");
    Crash();
    // The last copy makes 3 + 1 = 4; crediting the first reward again would give 7. The crash
    // skips an orderly exit, so the value must have been saved at the claim.
    EXPECT_EQ(StoredXp(), "4");
}

TEST_F(InboxTest, AFailedListLeadsBackAndAFailedClaimChangesNothing) {
    StartInHub();
    const Words offline = Unavailable(ServerRequest::CANNOT_CONNECT);
    // A reply that parses is still refused if it has no records, or if a quantity is not a number.
    // One bad record spoils the whole list.
    const Failure lists[] = {{HttpError(), Unavailable(ServerRequest::NEEDS_CONNECTION)},
                             {HttpResponse::Ok(" "), offline},
                             {HttpResponse::Ok(R"({"error":"no"})"), Refused("CONNECTION ERROR", "no")},
                             {HttpResponse::Ok(R"({"g":"1234"})"), offline},
                             {HttpResponse::Ok(ListOf({"7;4;many;0;Gems;0"})), offline}};
    for (const auto& [response, notice] : lists) {
        Reply("unclaimed.php", response);
        Open("OnShowUnclaimedRewards");
        EXPECT_EQ(TakeNotice(), notice) << response.body;
        // Some of these replies carry a balance of 1234 gems. It must not be taken over from a
        // list that is refused.
        EXPECT_NE(MainThread::GetInstance().GetGems(), 1234);
    }

    // A good list comes first, so that the failures below meet the claims and not the opening.
    OpenFullInbox();
    const Failure claims[] = {{HttpError(), offline},
                              {HttpResponse::Ok(""), offline},
                              {HttpResponse::Ok("<p>"), offline},
                              {HttpResponse::Ok(R"({"error":"no"})"), Refused("CLAIM REWARD", "no")}};
    for (const auto& [response, notice] : claims) {
        Reply("unclaimed.php", response);
        for (const char* button : {"OnClaim", "ClaimAll"}) {
            Open(button);
            EXPECT_EQ(TakeNotice(), notice) << button << response.body;
        }
    }
    // After eight failed claims, each row is still there to be claimed again, and nothing has been
    // credited for them.
    EXPECT_EQ(Count("UnclaimedRewardItem"), 3);
    EXPECT_EQ(MainThread::GetInstance().GetHeroXp(12), 0);
}

}  // namespace
}  // namespace ember
