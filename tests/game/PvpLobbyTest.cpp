/*
 * Plays the tournament lobby with taps and typed text, and checks the words on screen and the
 * parameters of the requests that result. Tests start the early game, set the replies they need
 * with Amend or Reply, and then enter through OpenLobby, JoinSeason or StartDuel; a reply must be
 * in place before the step that asks for it. Press waits 1.5 after its tap, while a plain Tap
 * leaves the waiting to ReadPopup or makes two taps follow closely. ReadPopup also closes the
 * popup it reads, so the same button can be tried again right after it.
 */
#include "PvpTest.h"
#include "core/ServerRequest.h"
#include "platform/scene/Object.h"
#include "platform/widgets/InputField.h"
#include "pvp/lobby/PvpTargetItem.h"
#include "support/Nicknames.h"

namespace ember {
namespace {

using PvpLobbyTest = PvpTest;

// The length limit applies to the trimmed nickname, while the request carries the text as it was
// typed.
TEST_F(PvpLobbyTest, JoinsOnlyWithANicknameOfTheRightLength) {
    StartEarlyGame();
    OpenLobby();
    EXPECT_TRUE(Text("seasonEndsInText").starts_with("THIS SEASON ENDS IN 3d"));
    EXPECT_EQ(Game().GetTeamData().heroID1, 1);

    // Closing the popup without a name must leave the join button usable, so it is pressed a
    // second time.
    Press("OnJoin");
    Press("newUsernamePopup/OnClose");
    EXPECT_FALSE(Exists("newUsernamePopup"));
    Press("OnJoin");
    Tap("usernameInput");
    // Four characters are typed, but the leading blank does not count: three remain, one below the
    // minimum of 4.
    Type(" Ash");
    Tap("OnValidateUsername");
    EXPECT_EQ(ReadPopup()[2], "The nickname is too short. Please pick a name within 4-12 characters long.");
    EXPECT_TRUE(Requests("pvp_join.php").empty());

    // The refused text is still in the field, so the added letter makes " Ashy": four characters
    // once trimmed, and accepted.
    Tap("usernameInput");
    Type("y");
    Press("OnValidateUsername");
    // The first three parameters are left out of the comparison. The rest must match in content
    // and in order, with the leading blank still in "u".
    const Url::Parameters sent = Requests("pvp_join.php").at(0).parameters;
    EXPECT_EQ(Url::Parameters(sent.begin() + 3, sent.end()),
              (Url::Parameters{{"u", " Ashy"}, {"d", Game().GetPvpTeamDataString()}, {"vt", "26"}}));
    EXPECT_FALSE(Exists("titlePanel"));
    EXPECT_EQ(Texts("playerRankInfoBar"), (Strings{"ASHY", "0 POINTS", "Punk Tier"}));
    EXPECT_EQ(Count("PvpTargetItem"), 6);
}

// Blanks beyond the plain space must not count towards the length, whether they come from the
// server or from the keyboard. They are trimmed at both ends of the shown name but kept inside it.
TEST_F(PvpLobbyTest, ANicknameOfBlanksOfAnyKindIsAskedForAgainAndTrimmed) {
    StartEarlyGame();
    Amend("pvp_status.php", [](Json& status) {
        // Only replies whose "j" is "0" get the blank name; others pass as the server made them.
        if (status["j"].Text() == "0") status.Set("u", "\u00A0\u3000\u200B\u00A0");
    });
    OpenLobby();
    Press("OnJoin");
    EXPECT_TRUE(Exists("newUsernamePopup")) << "a stored name of blanks is no name";
    // One reference serves the whole loop because a refusal leaves the nickname popup open, with
    // its field and text in place.
    InputField& input = *GetDriver().Find("usernameInput").GetComponent<InputField>();
    // Each entry has at least four code points, so a plain count would accept them all. The last
    // one has seven, of which only the three letters count.
    for (const char* blanks :
         {"\u00A0\u00A0\u00A0\u00A0", "\u3000\u3000\u3000\u3000", "\u200B\u200B\u200B\u200B",
          "\u00A0\u3000\u200B\u2060\uFEFF", "\u200BAsh\u200D\u200E\u3000"}) {
        // Backspace deletes what stands before the caret, so the caret goes to the end first. From
        // the start of the text the loop below would never finish.
        input.OnKey(Key::End);
        while (!input.GetText().empty()) input.OnKey(Key::Backspace);
        Tap("usernameInput");
        Type(blanks);
        Tap("OnValidateUsername");
        EXPECT_EQ(ReadPopup()[2],
                  "The nickname is too short. Please pick a name within 4-12 characters long.")
            << blanks;
    }
    EXPECT_TRUE(Requests("pvp_join.php").empty());

    Tap("usernameInput");
    // Typed behind the last refused entry, which is still in the field; the next check shows the
    // two joined.
    Type("y\u00A0Bo\u200F\u3000");
    Press("OnValidateUsername");
    EXPECT_EQ(Requests("pvp_join.php").at(0)["u"], "\u200BAsh\u200D\u200E\u3000y\u00A0Bo\u200F\u3000");
    // The zero-width space in front and the U+200F and U+3000 at the end are gone. The marks
    // between the letters stay, and the letters are in capitals.
    EXPECT_EQ(Text("playerRankInfoUsernameText"), "ASH\u200D\u200E\u3000Y\u00A0BO");
}

// The checks are made by the inherited helper; the test's own part is to bring the nickname popup
// on screen first.
TEST_F(PvpLobbyTest, TheNicknameFieldKeepsALongTextOnOneReadableLine) {
    StartEarlyGame();
    OpenLobby();
    Press("OnJoin");
    TypeALineTooLong("usernameInput");
}

TEST_F(PvpLobbyTest, ANameThatOnlyLooksEmptyIsAskedForAgainAndOneThatIsSeenIsSentAsTyped) {
    StartEarlyGame();
    Amend("pvp_status.php", [](Json& status) {
        // A Hangul filler, two combining accents and a grapheme joiner: four code points, none of
        // which is a letter to be seen.
        if (status["j"].Text() == "0") status.Set("u", "\u3164\u0301\u034F\u0301");
    });
    OpenLobby();
    Press("OnJoin");
    EXPECT_TRUE(Exists("newUsernamePopup")) << "a stored name of fillers and accents is no name";
    InputField& input = *GetDriver().Find("usernameInput").GetComponent<InputField>();
    const auto retype = [&](std::string_view text) {
        input.OnKey(Key::End);
        while (!input.GetText().empty()) input.OnKey(Key::Backspace);
        Tap("usernameInput");
        Type(std::string(text));
    };
    for (const auto& [typed, stored] : nicknames::TABLE) {
        // Rows of the table that have a stored form are passed over; the others must be refused.
        if (stored) continue;
        retype(typed);
        Tap("OnValidateUsername");
        EXPECT_EQ(ReadPopup()[2],
                  "The nickname is too short. Please pick a name within 4-12 characters long.")
            << typed;
    }
    EXPECT_TRUE(Requests("pvp_join.php").empty());
    // A number sign is seen, and counts.
    retype("\u0600\u0661\u0662\u0663");
    Press("OnValidateUsername");
    EXPECT_EQ(Requests("pvp_join.php").at(0)["u"], "\u0600\u0661\u0662\u0663");
}

// The free refresh sends an empty "p" and the paid one sends "1". The balance is checked before
// anything is sent.
TEST_F(PvpLobbyTest, RefreshesForFreeAndThenForGems) {
    StartEarlyGame();
    JoinSeason();
    EXPECT_EQ(Text("refreshCounterText"), "AVAILABLE NOW");
    Press("OnRefresh");
    EXPECT_EQ(Requests("pvp_refresh.php").at(0)["p"], "");
    EXPECT_EQ(Text("refreshPaidCostText"), "5");
    EXPECT_FALSE(Exists("freeRefreshText"));
    EXPECT_EQ(PvpTargetItem::ActiveCount(), 6U) << "rows must not pile up over reloads";

    // One gem short of the price of 5: the popup appears and the number of requests stays at 1.
    Game().SetGems(4);
    Tap("OnRefresh");
    EXPECT_EQ(ReadPopup()[1], "NOT ENOUGH GEMS");
    EXPECT_EQ(Requests("pvp_refresh.php").size(), 1U);

    Game().SetGems(5);
    Reply("pvp_refresh.php", R"({"g":"0"})");
    // Must be set before the refresh, after which the lobby reads its status again. The countdown
    // then starts from 20, and the later Wait(20) outlasts it.
    Amend("pvp_status.php", [](Json& status) { status.Set("rt", "20"); });
    Press("OnRefresh");
    EXPECT_EQ(Requests("pvp_refresh.php").at(1)["p"], "1");
    EXPECT_TRUE(Text("refreshCounterText").starts_with("FREE IN "));
    Wait(20);
    EXPECT_EQ(Text("refreshCounterText"), "AVAILABLE NOW");
}

// Follows one player over the end of a season, the claim of the reward and the join of the next
// season. The clock is set before the game starts, so that the end falls within the 15 minutes
// away: 22:50 plus 900 seconds is 23:05.
TEST_F(PvpLobbyTest, ASeasonEndsPaysItsRankRewardAndMakesWayForTheNext) {
    SetTime("2026-03-18T22:50:00");
    StartEarlyGame();
    StartDuel(FEEBLE);
    // Against powers of "0:0" the attack is certain to succeed; the 15 points read further down
    // come from it.
    Press("OnAttack");
    Away(900);
    CloseNotices();
    Press("OnFlee");
    EXPECT_EQ(Text("seasonEndsInText"), "THE TOURNAMENT HAS ENDED");
    EXPECT_FALSE(Exists("joinButton") || Exists("pvpTimeContainer"));
    EXPECT_TRUE(Game().HasUnclaimedRewards());

    // The points must still be there after a visit to the reward list, although the season is
    // over.
    Press("listMenuBar/OnShowRanksAndRewards");
    Press("OnBack");
    EXPECT_EQ(Text("playerRankInfoPointsText"), "15 POINTS");
    Press("OnBack");
    CloseNotices();
    // Read before the claim, because two later checks build on it: 25 more after the claim, and
    // the same amount again after the refill.
    const double gems = Game().GetGems();
    for (const char* button : {"GoToMoreOptions", "OnShowUnclaimedRewards", "ClaimAll"}) Press(button);
    CloseNotices();
    for (const char* button : {"OnBack", "OnBack"}) Press(button);
    EXPECT_EQ(Game().GetGems(), gems + 25) << "the bracket of ranks 26 to 50";

    // 52 minutes bring the clock from 23:05 to about 23:57. The next season is then announced but
    // cannot be joined yet, and the 180 seconds allowed below reach past midnight.
    Away(52 * 60);
    CloseNotices();
    OpenLobby();
    EXPECT_EQ(Text("pvpTimeLabelText"), "NEW SEASON IN");
    EXPECT_TRUE(Text("seasonEndsInText").starts_with("NEW SEASON STARTS IN "));
    EXPECT_FALSE(Exists("joinButton"));
    WaitFor("joinButton", 180);
    Wait(2);
    Press("OnJoin");
    // JoinSeason sent the request at index 0, so index 1 is the join of the new season.
    EXPECT_EQ(Requests("pvp_join.php").at(1)["u"], "") << "the nickname is asked for only once";
    EXPECT_EQ(Text("playerRankInfoPointsText"), "0 POINTS");

    // The prize pays for a refill.
    Press("OnRecon");
    // Without battle tokens the attack leads to a purchase to confirm. It costs the 25 gems just
    // won, which brings the balance back to its old value.
    Game().SetBattleTokens(0);
    Press("OnAttack");
    Press("BasicConfirmPopupScript/OnConfirm");
    EXPECT_EQ(ReadPopup()[0], "PURCHASE COMPLETE!");
    EXPECT_EQ(Game().GetGems(), gems);
}

TEST_F(PvpLobbyTest, WithoutASeasonItIsComingSoon) {
    StartEarlyGame();
    // An id of "0" stands for no season. The gems in the same reply must be taken over all the
    // same, and are shown grouped as 1,234.
    Amend("pvp_status.php", [](Json& status) { status.Set("pvpeid", "0").Set("g", "1234"); });
    OpenLobby();
    Wait(2);
    EXPECT_EQ(Text("seasonEndsInText"), "THIS EVENT IS COMING SOON...");
    EXPECT_EQ(Text("totalGemsText"), "1,234");
    EXPECT_FALSE(Exists("joinButton"));
}

// A status that cannot be read must not leave the player in a half-filled lobby: closing the
// notice ends in the camp.
TEST_F(PvpLobbyTest, AStatusOutsideTheProtocolLeadsBackToTheCamp) {
    StartEarlyGame();
    // Each call starts in the camp and has to end there, since OpenLobby sets out from the camp's
    // own button.
    const auto expectWayBack = [this](const std::string& fault) {
        OpenLobby();
        EXPECT_EQ(ReadPopup(),
                  (Strings{"CONNECTION ERROR", "SERVER IS UNAVAILABLE", ServerRequest::NEEDS_CONNECTION}))
            << fault;
        EXPECT_EQ(Scene(), "RoomScene") << fault;
    };
    // The reply remains valid JSON here; a member holds a word that cannot be read as its value.
    for (const char* member : {"pvpeid", "bt", "pvpepr", "d"}) {
        Amend("pvp_status.php", [member](Json& status) { status.Set(member, "soon"); });
        expectWayBack(member);
    }
    // These bodies are no JSON at all: an empty one, a blank and a page of markup.
    for (const HttpResponse& response : {HttpResponse{}, {200, " "}, {200, "<html>"}}) {
        Reply("pvp_status.php", response);
        expectWayBack(response.body);
    }
}

// The rewards by points and by rank share one reply, and both replies are kept when the screen is
// left and opened again.
TEST_F(PvpLobbyTest, ReadsTheThreeListsWithOneRequestEach) {
    StartEarlyGame();
    JoinSeason();
    Tap("OnShowRanksAndRewards");
    Wait(1);
    EXPECT_EQ(Texts("PvpRewardInfoItem#1"),
              (Strings{"PUNK TIER", "150 POINTS NEEDED", "x10", "Gems", "x100", "Friend points"}));
    Press("OnShowLeaderboards");
    EXPECT_TRUE(Text("PvpLeaderboardItem/usernameText").starts_with("#1. "));
    EXPECT_FALSE(Exists("PvpRewardInfoItem"));
    Press("OnShowRankRewards");
    EXPECT_EQ(Text("PvpRewardInfoItem/pointsReqText"), "RANK #1 AT SEASON END");
    EXPECT_EQ(Text("PvpRewardInfoItem#2/pointsReqText"), "RANK #10 AND ABOVE");

    // Two taps without a wait between them may go back one step only, to the lobby and not on to
    // the camp.
    Tap("OnBack");
    Tap("OnBack");
    EXPECT_EQ(Scene(), "PvpListScene") << "the second tap came within the back guard";
    Press("OnShowRanksAndRewards");
    Press("OnShowLeaderboards");
    EXPECT_EQ(Requests("pvp_rewards.php").size(), 1U);
    EXPECT_EQ(Requests("pvp_ranks.php").size(), 1U);
}

// Each list mixes broken records with whole ones; the broken ones are dropped and the rest are
// shown.
TEST_F(PvpLobbyTest, AMalformedRecordLosesOnlyItsRow) {
    StartEarlyGame();
    Amend("pvp_status.php", [](Json& status) {
        status.Set("bp", "100").Set("pvpepr", ListOf({"100", "200", "300"}));
        // The first target breaks off after three fields and is dropped. The second has all 14,
        // with markup in its name that must appear as plain text, and a 3 in the place that
        // StartDuel fills with winsAgainstTarget.
        status.Set("t", ListOf({"1:1:oops", "1:1:0:15:0:0:0:0:0:0:<color=red>x</color>:800:3:9"}));
    });
    // Two of five survive: "50" has no reward, "x" is no number, and "4#1" lacks its third part.
    // With 100 points held, the row for 100 gets a check mark and the row for 101 does not.
    Reply(
        "pvp_rewards.php",
        Json::Object().Set("p", ListOf({"50", "100:5#1#17", "x:4#1#0", "101:4#1", "101:4#50#0"})).ToString());
    // The record ends with the player's own id, which is why the highlight is expected in the
    // nearby list and not in the top one.
    const std::string own = ":Sam:1200:4:" + Get("_id");
    Reply("pvp_ranks.php",
          Json::Object().Set("tl", ListOf({"::5:0:77777", "1:2:3"})).Set("nl", ListOf({own})).ToString());

    JoinSeason();
    EXPECT_EQ(Count("PvpTargetItem"), 1);
    EXPECT_EQ(Texts("PvpTargetItem"),
              (Strings{"12", "<COLOR=RED>X</COLOR>", "800 POINTS", "Initiate Tier", "DEFEATED"}));

    Press("OnShowRanksAndRewards");
    EXPECT_EQ(Count("PvpRewardInfoItem"), 2);
    EXPECT_EQ(SpriteName("PvpRewardInfoItem/reward1Portrait"), "hero17");
    EXPECT_TRUE(Exists("PvpRewardInfoItem#0/checkMark"));
    EXPECT_FALSE(Exists("PvpRewardInfoItem#1/checkMark"));

    Press("OnShowLeaderboards");
    // The name is set apart, to read in its own direction after the rank.
    EXPECT_EQ(Text("PvpLeaderboardItem#0/usernameText"), "#1. \u2068INCOGNITO\u2069");
    EXPECT_EQ(Texts("PvpLeaderboardItem#1"),
              (Strings{"1", "#5. \u2068SAM\u2069", "1,200 POINTS", "Initiate Tier"}));
    EXPECT_EQ(GetDriver().Find("leaderboardSkipBar").position.y, -185);
    EXPECT_EQ(GetDriver().Find("nearbyLeaderboardHighlight").position.y, -262);
    EXPECT_FALSE(Exists("topLeaderboardHighlight"));
}

// Takes six requests through the same four failures and then lets each succeed, which shows that
// no failure blocks the next try.
TEST_F(PvpLobbyTest, EveryFailedRequestIsToldAndCanBeTriedAgain) {
    // The rows depend on their order: the taps in `then` open the screen that holds the next row's
    // button.
    struct Request {
        const char* button;
        const char* endpoint;
        const char* refusedTitle;
        const char* refusedSubtitle;
        const char* title;  ///< of every other failure
        Strings then;       ///< the taps that lead to the next request
    };
    // clang-format off
    const Request REQUESTS[] = {
        {"OnJoin",             "pvp_join.php",    "UNABLE TO JOIN",   "UNABLE TO JOIN TOURNAMENT", "CONNECTION ERROR", {}},
        {"OnRefresh",          "pvp_refresh.php", "REFRESH ERROR",    "FAILED TO REFRESH TARGETS", "CONNECTION ERROR", {"OnShowRanksAndRewards"}},
        {"OnShowRankRewards",  "pvp_rewards.php", "CONNECTION ERROR", "REWARD LIST NOT FOUND",     "CONNECTION ERROR", {}},
        {"OnShowLeaderboards", "pvp_ranks.php",   "CONNECTION ERROR", "LEADERBOARDS NOT FOUND",    "CONNECTION ERROR", {"OnBack", "OnRecon"}},
        {"OnCripple",          "pvp_cripple.php", "CRIPPLE FAILED",   "CRIPPLE INTERRUPTED",       "CRIPPLE FAILED",   {}},
        {"OnAttack",           "pvp_attack.php",  "ATTACK FAILED",    "ATTACK INTERRUPTED",        "ATTACK FAILED",    {}},
    };
    // clang-format on
    StartEarlyGame();
    // The season is joined once for real, so that a nickname exists. The status then claims
    // otherwise, which brings back the join button, and a single tap on it sends the request.
    JoinSeason();
    Amend("pvp_status.php", [](Json& status) { status.Set("j", "0"); });
    Press("OnBack");
    OpenLobby();
    // Restored once the lobby is open, so that later reads of the status see the joined season.
    ReplyNormally("pvp_status.php");
    // The list is first requested by the taps after the refresh row. That request has to fail, or
    // the list would be kept and OnShowRankRewards would send nothing.
    Reply("pvp_rewards.php", "");

    for (const Request& request : REQUESTS) {
        SCOPED_TRACE(request.endpoint);
        // Clears the notice that the failed reward list left behind.
        CloseNotices();
        const auto noticeAfter = [&](const HttpResponse& response) {
            Reply(request.endpoint, response);
            Tap(request.button);
            return ReadPopup();
        };
        EXPECT_EQ(noticeAfter({200, R"({"error":"No."})"}),
                  (Strings{request.refusedTitle, request.refusedSubtitle, "No."}));
        // The comparison of addresses picks out the first row: a failed join has a subtitle of its
        // own for status 500.
        EXPECT_EQ(noticeAfter({500, ""}).at(1),
                  &request == REQUESTS ? "CAN'T CONNECT TO SERVER" : "SERVER IS UNAVAILABLE");
        for (const char* body : {" ", "<html>"})
            EXPECT_EQ(noticeAfter({200, body}),
                      (Strings{request.title, "SERVER IS UNAVAILABLE", ServerRequest::CANNOT_CONNECT}));

        ReplyNormally(request.endpoint);
        Press(request.button);
        EXPECT_FALSE(Exists("CONNECTION ERROR") || Exists(request.refusedTitle));
        for (const std::string& button : request.then) Press(button);
    }
    // The cripple and the attack each fail four times before they succeed, so a charge for
    // failures would show as a much lower balance.
    EXPECT_EQ(Game().GetBattleTokens(), 185) << "only the two reports that arrived cost tokens";
}

}  // namespace
}  // namespace ember
