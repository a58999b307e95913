/*
 * Checks where GameDataScript meets the world outside the game: stored sound switches, web
 * requests, mail and the storage of a hosting page. Callbacks made by Note write to one list,
 * which shows both which of them ran and in what order. Wake is enough here, as none of this needs
 * an initialized game.
 */
#include "core/CoreTest.h"

namespace ember {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class GameDataScriptTest : public CoreTest {
protected:
    static GameDataScript& Data() { return GameDataScript::GetInstance(); }
    // Takes any number of texts, so it fits callbacks with and without an argument: "failed "
    // called with "body" notes "failed body". It holds this, so it must not outlive the test.
    auto Note(const std::string& prefix) {
        return [this, prefix](const auto&... text) { heard.push_back((prefix + ... + text)); };
    }

    std::vector<std::string> heard;
};

TEST_F(GameDataScriptTest, ASoundSwitchIsOnUnlessItsKeyHoldsSomething) {
    // Blanks count as nothing, so effects stay on, while the 1 turns music off.
    Store({{"_sfx", "  "}, {"_bgm", "1"}});
    Wake();
    EXPECT_EQ(fakes.device.frameRateCap, 30);
    EXPECT_FALSE(*GameDataScript::BGM_ENABLED);
    Data().PlaySFX("heard");
    Data().SetSFXEnabled(false);
    Data().SetBGMEnabled(true);
    // A new run has to find both switches in the settings. The list of effects played carries over
    // from the first run.
    Wake();
    Data().PlaySFX("unheard");
    EXPECT_TRUE(*GameDataScript::BGM_ENABLED);
    EXPECT_THAT(fakes.audio.effects, ElementsAre("heard"));
}

TEST_F(GameDataScriptTest, RequestsAndMailAreEscapedAndAnswered) {
    Wake();
    Data().GET("https://h/get.php", Data().AccountParameters(), Note("ok "), Note("failed "));
    Data().POST("https://h/post.php", {{"a", "x/y"}, {"b", "1 2"}}, Note("ok "), Note("failed "));
    // Without an account both parameters are still sent, empty.
    EXPECT_EQ(fakes.http.sent.at(0).url, "https://h/get.php?id=&t=&");
    EXPECT_EQ(fakes.http.sent.at(1).form, "a=x%2fy&b=1+2");
    Reply("get.php", HttpResponse::WithStatus(500, "body"));
    Reply("post.php", HttpResponse::WithStatus(404, "body"));
    // The GET passes on the body alone, the POST puts the status before it.
    EXPECT_THAT(heard, ElementsAre("failed body", "failed HTTP status 404 body"));

    Data().SendEmail("help@example.com", "A+B C", "");
    // A space is %20 here and not the + of a form, which a mail program would show as a plus sign.
    EXPECT_THAT(fakes.device.openedUrls, ElementsAre("mailto:help@example.com?subject=A%2bB%20C&body="));
}

TEST_F(GameDataScriptTest, AHostingPageLendsItsStorage) {
    Wake();
    Data().CheckLocalStorage(Note("loaded"), Note("none"));
    GameDataScript::GAME_DATA = Json::Object().Set("a", "1");
    Data().SaveWebGLLocalStorage();
    // The page had no storage to lend, so saving sends it nothing.
    EXPECT_EQ(fakes.page.storage, std::nullopt);

    // The page answers by the name that it was given, and its text replaces the mirror unless it is broken.
    fakes.page.storage = "broken";
    Data().CheckLocalStorage(Note("loaded"), Note("none"));
    EXPECT_EQ(GameDataScript::GAME_DATA->ToString(), R"({"a":"1"})");
    Data().SaveWebGLLocalStorage();
    // Emptied so that the value below can come only from the page.
    GameDataScript::GAME_DATA = Json::Object();
    Data().LoadWebGLLocalStorage(Note("reloaded"));
    EXPECT_EQ(GameDataScript::GAME_DATA->ToString(), R"({"a":"1"})");

    EXPECT_THAT(heard, ElementsAre("none", "loaded", "reloaded"));
    EXPECT_THAT(fakes.page.calls,
                ElementsAre(Pair("checkLocalStorage", "GameDataScript"),
                            Pair("checkLocalStorage", "GameDataScript"), Pair("getData", "GameDataScript"),
                            Pair("setData", R"({"a":"1"})"), Pair("getData", "GameDataScript")));
    // The page knows the object's name, but Save is not a call that it can make.
    EXPECT_FALSE(fakes.page.CallBack("GameDataScript", "Save", ""));
}

}  // namespace
}  // namespace ember
