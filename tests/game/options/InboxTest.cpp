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
        Respond("unclaimed.php", [list](const SentRequest& request, const auto&) {
            return request["c"] == "view" ? list : HttpResponse::Ok("{}");
        });
    }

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
    EXPECT_EQ(Text("dateReceivedText"), "Received " + MainThread::formatBigTime(90) + " ago");
    EXPECT_EQ(SpriteName("UnclaimedRewardItem/portrait"), "hero12");
    EXPECT_EQ(Text("UnclaimedRewardItem#1/itemName"), "BLUE GEMS");
    EXPECT_EQ(GetDriver().Find("UnclaimedRewardItem#2").position.y, -525);
    EXPECT_EQ(GetDriver().Find("scrollCanvas").size.y, 950);

    Open("OnBack");
    Open("OnShowTechs");
    EXPECT_EQ(UnclaimedRewardItem::ActiveCount(), 0U);
    EXPECT_EQ(UnclaimedRewardItem::IdleCount(), 3U);
}

TEST_F(InboxTest, ALongDescriptionIsCutWhereItCanStillBeRead) {
    std::string flood = "First line\nsecond";
    while (flood.size() < 2000) flood += " the <color=red>longest</color> season";
    StartInHub();
    Reply("unclaimed.php", ListOf({"7;4;50;0;" + flood + ";0"}));
    Open("OnShowUnclaimedRewards");
    Label& desc = *GetDriver().Find("itemDesc").GetComponent<Label>();
    EXPECT_TRUE(desc.text.starts_with("First line second the <color=red>")) << desc.text;
    EXPECT_TRUE(desc.text.ends_with("…"));
    EXPECT_EQ(Utf8Length(desc.text), UnclaimedRewardItem::LONGEST_DESCRIPTION);
    EXPECT_GE(desc.GetLayout().fontSize, desc.style.size * 0.75f);
}

TEST_F(InboxTest, HeroesAreRevealedInOrderEachWithItsOwnFigures) {
    StartInHub();
    OpenFullInbox();
    ConfirmClaimsThenList(HttpResponse::Ok(ListOf({})));
    Open("ClaimAll");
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
    EXPECT_EQ(StoredXp(), "3");
    Wait(1);
    TakeNotice();

    Open("OnShowUnclaimedRewards");
    Wait(1);
    Tap("OnNext");
    EXPECT_EQ(Count("UnclaimedRewardItem"), 2);
    Open("ClaimAll");
    Crash();
    EXPECT_EQ(StoredXp(), "4");
}

TEST_F(InboxTest, AFailedListLeadsBackAndAFailedClaimChangesNothing) {
    StartInHub();
    const Words offline = Unavailable(ServerRequest::CANNOT_CONNECT);
    const Failure lists[] = {{HttpError(), Unavailable(ServerRequest::NEEDS_CONNECTION)},
                             {HttpResponse::Ok(" "), offline},
                             {HttpResponse::Ok(R"({"error":"no"})"), Refused("CONNECTION ERROR", "no")},
                             {HttpResponse::Ok(R"({"g":"1234"})"), offline},
                             {HttpResponse::Ok(ListOf({"7;4;many;0;Gems;0"})), offline}};
    for (const auto& [response, notice] : lists) {
        Reply("unclaimed.php", response);
        Open("OnShowUnclaimedRewards");
        EXPECT_EQ(TakeNotice(), notice) << response.body;
        EXPECT_NE(MainThread::GetInstance().GetGems(), 1234);
    }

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
    EXPECT_EQ(Count("UnclaimedRewardItem"), 3);
    EXPECT_EQ(MainThread::GetInstance().GetHeroXp(12), 0);
}

}  // namespace
}  // namespace ember
