#include "core/ServerRequest.h"
#include "game/options/HubTest.h"
#include "platform/Strings.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Label.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace ember {
namespace {

using FriendsTest = HubTest;

TEST_F(FriendsTest, TwoPlayersBecomeFriendsByCode) {
    const TempFolder serverFolder;
    const TempFolder secondHome;
    const ServerProcess server(serverFolder.File("server.db"));
    options.server = server.baseUrl;
    StartInHub();
    Open("OnShowInviteFriends");
    const std::string code = Text("friendCodeText");
    EXPECT_EQ(Text("totalFriendsText"), "0/50 TOTAL FRIENDS");
    Quit();

    options.home = secondHome.Path();
    StartInHub();
    Open("OnShowInviteFriends");
    Requests().clear();
    Tap("enterFriendCodeInput");
    Type(" ");
    Open("OnAddFriend");
    Tap("enterFriendCodeInput");
    Type(ToUpper(code.substr(0, 7)));
    Open("OnAddFriend");
    EXPECT_EQ(TakeNotice()[1], "INVALID FRIEND CODE");
    EXPECT_TRUE(Requests("friends.php").empty());

    Tap("enterFriendCodeInput");
    Type(code.substr(7) + " ");
    Open("OnAddFriend");
    EXPECT_EQ(Requests("friends.php").at(0)["fc"], code);
    EXPECT_EQ(TakeNotice()[1], "BEFRIENDED INCOGNITO");
    EXPECT_EQ(Text("totalFriendsText"), "1/50 TOTAL FRIENDS");
    Open("OnGoToFriendsList");
    EXPECT_EQ(Text("friendUsernamesText"), "INCOGNITO\n");
    Quit();
}

TEST_F(FriendsTest, TheListIsFetchedOnceAVisitAndShowsNamesAsTheyStand) {
    StartInHub();
    Reply("friends_list.php",
          R"({"r0":"ann", "r1":"<color=red>b</color>", "r2":"Zoë of the far side of the burning river"})");
    Open("OnShowFriendsList");
    Open("OnGoToInviteFriends");
    Open("OnGoToFriendsList");
    EXPECT_EQ(Requests("friends_list.php").size(), 1U);
    EXPECT_EQ(Text("friendUsernamesText"), "ANN\n<COLOR=RED>B</COLOR>\nZOË OF THE FAR SIDE OF …\n");
    EXPECT_EQ(Text("totalFriendsText"), "3/50 TOTAL FRIENDS");
    EXPECT_EQ(GetDriver().Find("scrollCanvas").size.y, 596);
}

TEST_F(FriendsTest, ANewFriendsLongNicknameIsCutAndItsTagsShowAsTheyStand) {
    StartInHub();
    Reply("friends.php",
          R"({"fc":"abcd2345", "q":"1", "u":"<color=red>Zoë\nof the far side of the burning river"})");
    Open("OnShowInviteFriends");
    Tap("enterFriendCodeInput");
    Type("efgh6789");
    Open("OnAddFriend");
    EXPECT_EQ(Text("popupSubtitle"), "BEFRIENDED <COLOR=RED>ZOË OF THE F…");
    Label& subtitle = *GetDriver().Find("popupSubtitle").GetComponent<Label>();
    EXPECT_GE(subtitle.GetLayout().fontSize, subtitle.style.size * 0.75f);
}

TEST_F(FriendsTest, AFailedFirstRequestLeadsBackAndIsSentAgain) {
    StartInHub();
    const Failure failures[] = {{HttpError(), Unavailable(ServerRequest::NEEDS_CONNECTION)},
                                {HttpResponse::Ok(" "), Unavailable(ServerRequest::NEEDS_CONNECTION)},
                                {HttpResponse::Ok("<p>"), Unavailable(ServerRequest::CANNOT_CONNECT)},
                                {HttpResponse::Ok(R"({"error":"no"})"), Refused("CONNECTION ERROR", "no")},
                                {HttpError(R"({"error":"down"})"), Refused("CONNECTION ERROR", "down")}};
    for (const auto& [response, notice] : failures) {
        Reply("friends.php", response);
        Reply("friends_list.php", response);
        for (const char* entry : {"OnShowInviteFriends", "OnShowFriendsList"}) {
            Open(entry);
            EXPECT_EQ(TakeNotice(), notice) << entry;
            EXPECT_TRUE(Exists("moreOptionsPanel"));
        }
    }
}

TEST_F(FriendsTest, AFailedAdditionKeepsThePanelAndTheCode) {
    StartInHub();
    Open("OnShowInviteFriends");
    Tap("enterFriendCodeInput");
    Type("abcd2345");
    const Failure failures[] = {{HttpError(), Unavailable(ServerRequest::CANNOT_CONNECT)},
                                {HttpResponse::Ok(""), Unavailable(ServerRequest::CANNOT_CONNECT)},
                                {HttpResponse::Ok(R"({"error":"no"})"), Refused("INVITE ERROR", "no")},
                                {HttpError(R"({"error":"down"})"), Refused("CONNECTION ERROR", "down")}};
    for (const auto& [response, notice] : failures) {
        Reply("friends.php", response);
        Open("OnAddFriend");
        EXPECT_EQ(TakeNotice(), notice);
        EXPECT_EQ(Requests("friends.php").back()["fc"], "abcd2345");
    }
}

TEST_F(FriendsTest, OpenedFromRecruitmentThePanelsLeadBackThereOnce) {
    Sample(SampleSave::Early);
    StartInCamp();
    Open("GoToTokens");
    Open("OnGoToInviteFriends");
    Open("inviteFriendsPanel/OnGoToFriendsList");
    Open("OnBack");
    EXPECT_EQ(Scene(), "TokenScene");

    Open("OnBack");
    Open("GoToMoreOptions");
    Open("OnShowInviteFriends");
    Open("OnBack");
    EXPECT_TRUE(Exists("moreOptionsPanel"));
}

}  // namespace
}  // namespace ember
