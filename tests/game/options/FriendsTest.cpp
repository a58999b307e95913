/*
 * Exercises the friends panels: adding a friend by code, fetching the list, fitting names into
 * their rows and recovering from failed requests. The first test runs two players against a real
 * server process; most others set a canned reply before the tap that asks for it, then compare the
 * notice or the labels. The layout tests go down to the glyphs, because shrinking, wrapping and
 * cutting happen there. Failures are tables of a response and the notice it earns, built with the
 * helpers of HubTest.
 */
#include <set>
#include <tuple>

#include "backend/render/Artwork.h"
#include "core/ServerRequest.h"
#include "game/options/HubTest.h"
#include "platform/Json.h"
#include "platform/Strings.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Label.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace ember {
namespace {

using FriendsTest = HubTest;

/// The letters of a label as they are laid out.
std::string Drawn(Label& label) {
    // Read from the glyphs and not from the label's text, so that an ellipsis or a cut made by the
    // layout shows up here.
    std::string drawn;
    for (const TextLayout::Glyph& glyph : label.GetLayout().glyphs) AppendUtf8(drawn, glyph.code);
    return drawn;
}

/// Where each glyph of a layout is, and which it is.
std::vector<std::tuple<float, float, std::int32_t, std::uint32_t>> Pens(const TextLayout& layout) {
    // Callers compare these lists with ==, floats included. Two layouts are equal only if they
    // have the same glyphs of the same fonts at exactly the same places.
    std::vector<std::tuple<float, float, std::int32_t, std::uint32_t>> pens;
    for (const TextLayout::Glyph& glyph : layout.glyphs)
        pens.emplace_back(glyph.pen.x, glyph.pen.y, glyph.font, glyph.index);
    return pens;
}

TEST_F(FriendsTest, TwoPlayersBecomeFriendsByCode) {
    // Locals are destroyed in reverse order, so both folders outlive the server object declared
    // after them.
    const TempFolder serverFolder;
    const TempFolder secondHome;
    const ServerProcess server(serverFolder.File("server.db"));
    options.server = server.baseUrl;
    StartInHub();
    Open("OnShowInviteFriends");
    const std::string code = Text("friendCodeText");
    EXPECT_EQ(Text("totalFriendsText"), "0/50 TOTAL FRIENDS");
    Quit();

    // A new home folder makes a second player, while the server and its database stay the same.
    // That is how the code read above is known there.
    options.home = secondHome.Path();
    StartInHub();
    Open("OnShowInviteFriends");
    // Forgets what opening the panel sent, so that the checks below see only the requests for
    // adding a friend.
    Requests().clear();
    Tap("enterFriendCodeInput");
    Type(" ");
    Open("OnAddFriend");
    Tap("enterFriendCodeInput");
    // A blank alone and then only the first seven characters of the code: neither may reach the
    // server.
    Type(ToUpper(code.substr(0, 7)));
    Open("OnAddFriend");
    EXPECT_EQ(TakeNotice()[1], "INVALID FRIEND CODE");
    EXPECT_TRUE(Requests("friends.php").empty());

    Tap("enterFriendCodeInput");
    // The field keeps what was typed before. It now holds a leading blank, seven characters in
    // capitals, the rest and a trailing blank, yet the request must carry the code exactly as the
    // first player was shown it.
    Type(code.substr(7) + " ");
    Open("OnAddFriend");
    EXPECT_EQ(Requests("friends.php").at(0)["fc"], code);
    EXPECT_EQ(TakeNotice()[1], "BEFRIENDED INCOGNITO");
    EXPECT_EQ(Text("totalFriendsText"), "1/50 TOTAL FRIENDS");
    Open("OnGoToFriendsList");
    EXPECT_EQ(Texts("friendUsernamesText"), std::vector<std::string>{"INCOGNITO"});
    Quit();
}

TEST_F(FriendsTest, TheHubsFieldsKeepALongTextOnOneReadableLine) {
    StartInHub();
    Open("OnShowInviteFriends");
    TypeALineTooLong("enterFriendCodeInput");
    Open("OnBack");
    Open("OnShowTransfersList");
    TypeALineTooLong("retrievalCodeInput");
}

TEST_F(FriendsTest, TheListIsFetchedOnceAVisitAndShowsNamesAsTheyStand) {
    StartInHub();
    Reply("friends_list.php",
          R"({"r0":"ann", "r1":"<color=red>b</color>", "r2":"Zoë of the far side of the burning river"})");
    Open("OnShowFriendsList");
    Open("OnGoToInviteFriends");
    Open("OnGoToFriendsList");
    // Going to the other panel and back stays within one visit, so the list already fetched is
    // used again.
    EXPECT_EQ(Requests("friends_list.php").size(), 1U);
    EXPECT_EQ(Texts("friendUsernamesText"),
              (std::vector<std::string>{"ANN", "<COLOR=RED>B</COLOR>",
                                        "ZOË OF THE FAR SIDE OF THE BURNING RIVER"}));
    EXPECT_EQ(Text("totalFriendsText"), "3/50 TOTAL FRIENDS");
    // The same sum as for a long list below: 32 for each of 3 names, and 500 more, makes 596.
    EXPECT_EQ(GetDriver().Find("scrollCanvas").size.y, 596);
}

TEST_F(FriendsTest, EachNameStaysOnItsRowWhateverTheOthersWidths) {
    StartInHub();
    constexpr int NAMES = 24;
    constexpr int WIDE = 3;
    Json reply = Json::Object();
    for (int i = 0; i < NAMES; ++i) reply.Set("r" + std::to_string(i), "Friend " + std::to_string(i));
    // Overwrites row 3 with twelve very wide dashes. The name is short in letters but too wide for
    // its row, so it alone has to be set smaller.
    reply.Set("r" + std::to_string(WIDE), ReplaceAll("............", ".", "⸻"));  // legal, twelve letters
    Reply("friends_list.php", reply.ToString());
    Open("OnShowFriendsList");
    EXPECT_EQ(GetDriver().Find("scrollCanvas").size.y, 32 * NAMES + 500);

    // The middle of each line of names on the screen, and the size it is set at.
    std::vector<std::pair<float, float>> lines;
    GetDriver().Find("friendUsernamesText").ForEachActive([&](const Object& object) {
        Label* label = object.GetComponent<Label>();
        if (label == nullptr) return;
        const TextLayout& layout = label->GetLayout();
        // Glyphs on one line share a pen height, so the number of distinct heights is the number
        // of lines. This works whether a label holds one name or many.
        std::set<float> baselines;
        for (const TextLayout::Glyph& glyph : layout.glyphs) baselines.insert(glyph.pen.y);
        const float lineHeight = layout.bounds.height / static_cast<float>(baselines.size());
        for (std::size_t i = 0; i < baselines.size(); ++i) {
            // Takes the lines as equally high. Three lines in bounds that start at 0 and are 96
            // high are 32 each, with their middles at 16, 48 and 80. The object's place on the
            // screen is added below.
            const float middle = layout.bounds.y + lineHeight * (static_cast<float>(i) + 0.5f);
            lines.emplace_back(object.ScreenRect().y + middle, layout.fontSize);
        }
    });
    std::vector<const Object*> bullets;
    GetDriver().Find("lines").ForEachActive([&](const Object& object) {
        if (object.name == "bullet") bullets.push_back(&object);
    });
    // The loop below indexes both lists up to NAMES, so a wrong size has to stop the test here.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(NAMES));
    ASSERT_EQ(bullets.size(), lines.size());
    for (int i = 0; i < NAMES; ++i) {
        EXPECT_NEAR(lines[i].first, bullets[i]->ScreenRect().Centre().y, 0.5) << "row " << i;
        if (i != WIDE) {
            EXPECT_FLOAT_EQ(lines[i].second, lines[0].second) << "row " << i;
        }
    }
    EXPECT_LT(lines[WIDE].second, lines[0].second);
}

TEST_F(FriendsTest, ANewFriendsLongNicknameIsCutAndItsTagsShowAsTheyStand) {
    StartInHub();
    // In a raw string the \n reaches the JSON parser as an escape, so the nickname has a real line
    // break. The notice must show a blank in its place.
    Reply("friends.php",
          R"({"fc":"abcd2345", "q":"1", "u":"<color=red>Zoë\nof the far side of the burning river )"
          R"(that runs past the old mill and down to the sea"})");
    Open("OnShowInviteFriends");
    Tap("enterFriendCodeInput");
    Type("efgh6789");
    Open("OnAddFriend");
    Label& subtitle = *GetDriver().Find("popupSubtitle").GetComponent<Label>();
    const std::string drawn = Drawn(subtitle);
    EXPECT_TRUE(drawn.starts_with("BEFRIENDED <COLOR=RED>ZOË OF THE FAR SIDE")) << drawn;
    EXPECT_TRUE(drawn.ends_with("…")) << drawn;
    // Text may shrink to three quarters of its style's size before it is cut: a label styled at 40
    // may go down to 30, and no further.
    EXPECT_GE(subtitle.GetLayout().fontSize, subtitle.style.size * 0.75f);
}

TEST_F(FriendsTest, ANameIsCutOnlyWhenItDoesNotFitItsRowAndThenWhereALetterEnds) {
    StartInHub();
    // Each letter is a W with two combining accents. In UTF-8 that is 1 + 2 + 2 = 5 bytes, so the
    // 40 letters take 200 bytes, and any multiple of 5 ends on a whole letter.
    const std::string flood = ReplaceAll(std::string(40, '.'), ".", "W\u0308\u0301");
    Json reply = Json::Object();
    reply.Set("r0", ReplaceAll(std::string(12, '.'), ".", "ΐ"));  // twelve letters, three in capitals
    // In capitals this ligature becomes FFI, so twelve characters turn into 36 letters, which
    // still fit at full size.
    reply.Set("r1", ReplaceAll(std::string(12, '.'), ".", "ﬃ"));
    reply.Set("r2", flood);
    Reply("friends_list.php", reply.ToString());
    Open("OnShowFriendsList");
    std::vector<Label*> names;
    GetDriver().Find("friendUsernamesText").ForEachActive([&](const Object& object) {
        if (Label* label = object.GetComponent<Label>()) names.push_back(label);
    });
    ASSERT_EQ(names.size(), 3U);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(names[i]->text, ToUpper(reply["r" + std::to_string(i)].Text()));
        EXPECT_FALSE(Drawn(*names[i]).ends_with("…"));
    }
    EXPECT_EQ(names[1]->GetLayout().fontSize, names[1]->style.size) << "it fits its row as it is";
    // Two accents over each capital fit the row only a little smaller (see NameInkTest), and are not cut.
    EXPECT_LT(names[0]->GetLayout().fontSize, names[0]->style.size);
    EXPECT_GE(names[0]->GetLayout().fontSize, names[0]->style.size * 0.75f);
    // Cut, it is each whole letter before the ellipsis, as large as that fits.
    const TextLayout& cut = names[2]->GetLayout();
    EXPECT_GE(cut.fontSize, names[2]->style.size * 0.75f);
    ASSERT_TRUE(Drawn(*names[2]).ends_with("…"));
    bool bWholeLetters = false;
    for (std::size_t letters = 1; letters < 40 && !bWholeLetters; ++letters) {
        // Sets each prefix of 1 to 39 whole letters, with the ellipsis, in the same box and style,
        // and looks for one that matches the label in size and in each glyph. A name cut between a
        // letter and its accents would match none of them.
        const TextLayout whole = Typeset(ToUpper(flood.substr(0, letters * 5)) + "…", names[2]->style,
                                         cut.box, GetDriver().GetArtwork());
        bWholeLetters = whole.fontSize == cut.fontSize && Pens(whole) == Pens(cut);
    }
    EXPECT_TRUE(bWholeLetters);
}

TEST_F(FriendsTest, AFailedFirstRequestLeadsBackAndIsSentAgain) {
    StartInHub();
    // An error named in the reply is shown as it stands, even with status 500. Without one, a
    // failed request or a blank body asks for a connection, and a body that is not JSON counts as
    // a server that cannot be reached.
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
            // Back at the hub, the next entry can be tapped at once. Each new response brings its
            // own notice, which shows that the failure was not remembered and the request went out
            // again.
            EXPECT_TRUE(Exists("moreOptionsPanel"));
        }
    }
}

TEST_F(FriendsTest, AFailedAdditionKeepsThePanelAndTheCode) {
    StartInHub();
    Open("OnShowInviteFriends");
    Tap("enterFriendCodeInput");
    // Typed only once, before the loop. Each later request must still carry it, so no failure may
    // clear the field.
    Type("abcd2345");
    // Here an empty body counts as a server that cannot be reached, unlike on opening the panel. A
    // refusal is titled INVITE ERROR only when its status is good.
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
    // Back from the list skips the invite panel and the hub, and returns to the scene that the
    // visit began in.
    EXPECT_EQ(Scene(), "TokenScene");

    // The way back to recruitment holds for that visit only. Entered from the hub, the same panel
    // must lead back to the hub.
    Open("OnBack");
    Open("GoToMoreOptions");
    Open("OnShowInviteFriends");
    Open("OnBack");
    EXPECT_TRUE(Exists("moreOptionsPanel"));
}

}  // namespace
}  // namespace ember
