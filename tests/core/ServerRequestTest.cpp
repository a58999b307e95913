/*
 * Checks how a request to the server is sent and how its reply is judged. Shop builds the request
 * with a guard, an overlay and a failure handler, and Buy sends it with one callback that pays the
 * player and another that updates the screen. A reply must yield an object, and the numbers read
 * from it, before either result counts; otherwise the failure handler gets a kind and the player a
 * notice. The tests also set loose what a web host may put before or after the reply.
 */
#include "core/CoreTest.h"
#include "core/ServerRequest.h"
#include "core/save/StoredKeys.h"

namespace ember {
namespace {

using Kind = RequestFailure::Kind;

struct Shop final : Component {
    bool bSubmitting = false;
    std::optional<Kind> failure;

    // Each call builds a new request, but they share the guard in this component, which is how a
    // second one can be refused while the first is under way.
    ServerRequest Request() {
        return ServerRequest(this, "shop.php")
            .Param("si", "speed up")
            .Param("c", 12)
            .Guard(bSubmitting)
            .Overlay()
            .OnFailure([this](const RequestFailure& why) { failure = why.kind; });
    }
};

class ServerRequestTest : public CoreTest {
protected:
    Shop& OpenShop() {
        Boot(Settled());
        return engine->SceneRoot().Spawn<Shop>();
    }
    // The first callback reads the reply and changes the game, and what it returns goes to the
    // second, which touches the screen. The split matters when the screen closes early: the first
    // still runs and the second does not. The result is false if the guard refused the request.
    bool Buy(ServerRequest request) {
        return request.Send(
            [](const ServerReply& reply) {
                const int gems = reply.Int("g");
                Game().SetGems(gems);
                return gems;
            },
            [this](int gems) { shownGems = gems; });
    }
    // With no popup open the three texts are empty, which gives "//".
    std::string Notice() {
        return Shown("popupTitle") + "/" + Shown("popupSubtitle") + "/" + Shown("popupDesc");
    }

    int shownGems = 0;
};

TEST_F(ServerRequestTest, TheGuardAndTheOverlayHoldUntilTheReply) {
    Shop& shop = OpenShop();
    EXPECT_TRUE(Buy(shop.Request()));
    EXPECT_FALSE(Buy(shop.Request()));
    EXPECT_TRUE(Game().loadingScreen->IsActive());
    ASSERT_EQ(Sent("shop.php"), 1U);
    // The player's own fields come first, then the parameters in the order they were added. The
    // space in "speed up" travels as a plus sign.
    EXPECT_EQ(fakes.http.sent.back().url, "https://game.test/emho/shop.php?id=7&t=secret&si=speed+up&c=12&");

    // The number is in quotes, the error is there but empty, and blanks surround the object; none
    // of this makes the reply a failure.
    Reply("shop.php", " {\"error\":\"\", \"g\":\"40\"}\n");
    Wait(0.6f);
    EXPECT_EQ(shownGems, 40);
    EXPECT_FALSE(shop.bSubmitting || shop.failure || Game().loadingScreen->IsActive());
}

TEST_F(ServerRequestTest, WhatAHostingFrontAddsAfterTheReplyIsDropped) {
    // The tails hold braces, brackets and colons on purpose. The object has to end at its own
    // closing brace, or a tail like " {fp:2" would make the whole reply look cut short.
    for (const char* tail : {"<!-- served by host 7 -->", "\n<script>var s = {a: \"b\"};</script>",
                             " x:y, [z]", " {fp:2", "\n<!-- node [3 -->", "<!-- cache{ -->"}) {
        SCOPED_TRACE(tail);
        shownGems = 0;
        Shop& shop = OpenShop();
        Buy(shop.Request());
        Reply("shop.php", std::string(R"({"error":"", "g":"45"})") + tail);
        Wait(0.6f);
        EXPECT_EQ(shownGems, 45);
        EXPECT_FALSE(shop.failure);
    }
}

TEST(ServerReply, AfterOtherTextAnObjectIsTheReplyOnlyWithWhatEveryReplyHas) {
    const std::string warning =
        "<br />\n<b>Warning</b>:  Undefined variable $c in <b>x.php</b> on line 3<br />\n";
    const std::string accepted = R"({"error":"", "g":"45"})";
    const std::string saved = R"({"f":"1", "rd0":"{}"})";
    // Text before the object makes it doubtful, so it must then prove itself: by its error field,
    // or by the check passed in. After the warning, {"g":"45"} is refused while the same with an
    // empty error is taken, and a saved game is taken only when its check is given. A byte order
    // mark or blanks in front raise no such doubt.
    const struct {
        std::string text;
        ServerReply::Check isDocument;
        bool bObject;
    } cases[] = {
        {"\xEF\xBB\xBF" + accepted, nullptr, true},
        {" \xEF\xBB\xBF\xEF\xBB\xBF\r\n" + accepted + "\n", nullptr, true},
        {warning + accepted, nullptr, true},
        {"Notice: a:1, b:2 in x.php\n" + accepted, nullptr, true},
        {"<!-- cache: miss -->" + accepted + "<!-- node [3 -->", nullptr, true},
        {warning + R"({"g":"45"})", nullptr, false},
        {warning + R"({"error":"", "g":"4)", nullptr, false},
        {"<html><style>p{margin:0}</style></html>", nullptr, false},
        {"<style>p{g:45}</style>", nullptr, false},
        {"\xEF\xBB\xBF" + saved, StoredKeys::IsSavedGame, true},
        {warning + saved, StoredKeys::IsSavedGame, true},
        {warning + saved, nullptr, false},
        {warning + accepted, StoredKeys::IsSavedGame, false},
        {"<style>@font-face{src:url(a.woff2),url(a.woff)}</style>", StoredKeys::IsSavedGame, false},
    };
    for (const auto& [text, isDocument, bObject] : cases) {
        const ServerReply reply(text, isDocument);
        EXPECT_EQ(reply.IsObject(), bObject) << text;
        // The saved game has no g, so 45 is expected only from an object accepted without a check.
        EXPECT_EQ(reply["g"].Text(), bObject && !isDocument ? "45" : "") << text;
    }
    EXPECT_EQ(ServerReply(warning + R"({"error":"Busy"})").Error(), "Busy");
    // Marks and blanks alone count as an empty reply, not as a malformed one.
    EXPECT_TRUE(ServerReply(" \xEF\xBB\xBF\n").IsEmpty());
}

TEST_F(ServerRequestTest, EveryFailureFreesTheScreenAndTellsThePlayer) {
    const std::string unavailable =
        std::string("CONNECTION ERROR/SERVER IS UNAVAILABLE/") + ServerRequest::CANNOT_CONNECT;
    // With status 500 the body is not read, so its "Down" is not shown. An object can also be
    // whole and still be malformed for the caller: {} lacks the g that Buy reads, and 99999999999
    // does not fit an int.
    const struct {
        HttpResponse response;
        Kind kind;
        std::string notice;
    } cases[] = {
        {HttpResponse::Unreachable(), Kind::Unreachable, unavailable},
        {HttpResponse::WithStatus(500, "{error:Down, g:1}"), Kind::Unreachable, unavailable},
        {HttpResponse::Ok(" \n"), Kind::Empty, unavailable},
        {HttpResponse::Ok("{error:Sorry, g:1}"), Kind::Refused, "CONNECTION ERROR/THERE WAS AN ERROR/Sorry"},
        {HttpResponse::Ok("<html></html>"), Kind::Malformed, unavailable},
        {HttpResponse::Ok("{g:1, fp:2"), Kind::Malformed, unavailable},
        {HttpResponse::Ok("{g:1, fp:{a:2} "), Kind::Malformed, unavailable},
        {HttpResponse::Ok("{g:1} <!-- } -->"), Kind::Malformed, unavailable},
        {HttpResponse::Ok("<style>p{g:1}</style>"), Kind::Malformed, unavailable},
        {HttpResponse::Ok("{}"), Kind::Malformed, unavailable},
        {HttpResponse::Ok("{g:99999999999}"), Kind::Malformed, unavailable},
    };
    for (const auto& [response, kind, notice] : cases) {
        SCOPED_TRACE(response.body);
        Shop& shop = OpenShop();
        Buy(shop.Request());
        Reply("shop.php", response);
        Wait(0.6f);
        EXPECT_EQ(shop.failure, kind);
        EXPECT_EQ(Notice(), notice);
        // Several of these bodies carry g:1, so gems other than 0 would mean that a failed reply
        // was paid out.
        EXPECT_EQ(Game().GetGems(), 0);
        EXPECT_FALSE(shop.bSubmitting || Game().loadingScreen->IsActive());
    }
}

TEST_F(ServerRequestTest, AScreenChoosesItsNotices) {
    // ReadErrorBody lets the message in a 403 reply through to the player. OpenShop boots anew for
    // each request, so a notice from the one before cannot be taken for this one's.
    Buy(OpenShop().Request().ErrorTitle("OOPS").ReadErrorBody());
    Reply("shop.php", HttpResponse::WithStatus(403, "{error:Banned}"));
    EXPECT_EQ(Notice(), "OOPS/THERE WAS AN ERROR/Banned");

    Buy(OpenShop().Request().UnreachableNotice({"A", "B", "C"}).EmptyNotice({"D", "E", "F"}));
    Reply("shop.php", "");
    // Both notices were replaced; an empty reply must pick the one for empty replies, not the one
    // for a server out of reach.
    EXPECT_EQ(Notice(), "D/E/F");

    Buy(OpenShop().Request().Silent());
    Reply("shop.php", "");
    EXPECT_EQ(Notice(), "//");

    // Without AcceptPlainText a reply such as "yes", which holds no object, would count as
    // malformed and not reach the callback.
    OpenShop().Request().AcceptPlainText().Send([this](const ServerReply&) { shownGems = 1; });
    Reply("shop.php", "yes");
    EXPECT_EQ(shownGems, 1);
}

TEST_F(ServerRequestTest, AReplyAfterTheScreenIsGoneStillPaysThePlayer) {
    Buy(OpenShop().Request());
    // The shop is left while its reply is still on the way. The gems must arrive and the overlay
    // must close all the same, but the callback for the screen stays silent, so shownGems keeps
    // its 0.
    Do([] { Game().GoToRoom(); });
    Reply("shop.php", "{g:40}");
    Wait(0.6f);
    EXPECT_EQ(Game().GetGems(), 40);
    EXPECT_EQ(shownGems, 0);
    EXPECT_FALSE(Game().loadingScreen->IsActive());
}

}  // namespace
}  // namespace ember
