/*
 * Tests the driver that game tests act through, on a small trial scene in place of the game. It
 * covers text commands and their JSON answers, the clock, selectors, scrolling, typing, dialogs,
 * purchases, adverts and the built-in server. The fixture registers the scene before a test calls
 * Start, and most tests then read the outcome from statusText, which the scene rewrites as things
 * happen.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/drive/Commands.h"
#include "game/GameTest.h"
#include "game/driver/TrialScene.h"
#include "platform/Strings.h"
#include "support/FailingDisk.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class Trial : public GameTest {
protected:
    Trial() { registry = RegisterTrialScene; }

    /// The answers, and last "0" or "1" for how the run went.
    std::vector<std::string> Run(const std::string& commands) {
        std::istringstream input(commands);
        std::ostringstream output;
        const bool bAllWell = RunCommands(GetDriver(), input, output);
        // Each answer ends in a line break, so the digit added after the last one becomes an
        // element of its own.
        return Split(output.str() + (bAllWell ? "0" : "1"), '\n');
    }
};

TEST_F(Trial, CommandsAreAnsweredInStandardJson) {
    // The note and the blank line get no answer, so five commands give five. Only one space
    // separates key and value, so the second belongs to the value; the carriage return is dropped
    // and the invalid byte becomes a replacement character. A missing key gives null, an empty
    // value an empty string.
    EXPECT_THAT(Run("# a note\n\nset k  a \"b\"\\\t\xff\r\nget k\nget none\nset e\nget e\n"),
                testing::ElementsAre(R"({"ok":true})", R"({"ok":true,"value":" a \"b\"\\\u0009�"})",
                                     R"({"ok":true,"value":null})", R"({"ok":true})",
                                     R"({"ok":true,"value":""})", "0"));
    Start();
    const auto answers = Run("stats\ndump");
    EXPECT_THAT(answers[0],
                MatchesRegex(R"(\{"ok":true,"scene":"TrialScene","objects":[0-9]+,"errors":0\})"));
    EXPECT_THAT(
        answers[1],
        HasSubstr(R"({"path":"TrialScene/TrialScript/statusText","rect":[20,13,600,50],"text":"Ready"})"));
    EXPECT_THAT(answers[1], HasSubstr(R"(text in orange, cyan and Ünïcödé,\nwhich)"));
    EXPECT_THAT(answers[1], HasSubstr(R"("sprite":"iconGem")"));
    EXPECT_THAT(answers[1], HasSubstr(R"("action":"KeepName")"));
}

TEST_F(Trial, ABadCommandFailsTheRunButNotTheNextCommand) {
    // Values can be stored before the start, but time cannot pass until a game is running.
    EXPECT_THAT(Run("wait 1")[0], HasSubstr("not been started"));
    EXPECT_THAT(Run("picture nothing x.png")[0], HasSubstr("there is no picture"));
    Start();
    // A name asked for by mistake is no sprite that the game lacks.
    EXPECT_THAT(Run("picture nothing x.png\nstats"),
                testing::ElementsAre(HasSubstr("there is no picture"),
                                     testing::Not(HasSubstr("unknownSprites")), "1"));
    // The rows run from 0 to 29, so #30 is one too far, and "start" is wrong because the game
    // already runs. The "wait 0" after each shows that the next command is still carried out,
    // while the run as a whole reports 1.
    for (const std::string bad :
         {"start", "dance", "wait", "wait soon", "wait -1", "touch 1", "drag 1 2 3 1e99", "tap", "tap Nobody",
          "tap TrialRow#30", "type x", "shot /no/such/folder/x.png"}) {
        EXPECT_THAT(
            Run(bad + "\nwait 0"),
            testing::ElementsAre(testing::StartsWith(R"({"ok":false,"error":")"), R"({"ok":true})", "1"))
            << bad;
    }
    // A file name may contain a space.
    EXPECT_EQ(Run("shot " + Home() + "/a b.png\npicture iconGem " + Home() + "/gem.png").back(), "0");
    EXPECT_TRUE(std::filesystem::exists(Home() + "/a b.png") && std::filesystem::exists(Home() + "/gem.png"));
    for (const char* time : {"2026-02-30T12:00:00", "2026-03-15", "2026-03-15T25:00:00", "noon"})
        EXPECT_FALSE(ParseLocalTime(time)) << time;
}

TEST_F(Trial, OnlyWaitAndAwayMoveTheClock) {
    Start();
    const double start = GetDriver().Now();
    // A hundred waits of 0.1 make 10 seconds, and 50 away make 60. The comparison is exact, so
    // rounding errors must not pile up and the tap must take no time.
    for (int tenth = 0; tenth < 100; ++tenth) Wait(0.1);
    Tap("KEEP");
    Away(50);
    EXPECT_EQ(GetDriver().Now(), start + 60);
    EXPECT_EQ(Text("statusText"), "Pause 1, resumed");
}

TEST_F(Trial, SelectorsGoByNameActionOrText) {
    Start();
    EXPECT_EQ(Count("list/Pick"), 30);
    EXPECT_EQ(Text("TrialRow#12/rowText"), "Row 12");
    // The text "7/9" contains the sign that separates the parts of a path, and must still be found
    // as a text.
    EXPECT_TRUE(Exists("TrialScript/7/9"));
    EXPECT_TRUE(Exists("A \"long\" text in orange, cyan and Ünïcödé, which wraps: Åj 7/9 #1"));
    EXPECT_FALSE(Exists("TrialRow#1/Row 2"));
    // A text has to match in full; the beginning of "Row 12" is not enough.
    EXPECT_FALSE(Exists("Row"));
}

TEST_F(Trial, ATapScrollsItsTargetClearOfWhatCoversTheList) {
    Start();
    // The order makes the list scroll down, on to its end and back to the top.
    for (const std::string row : {"20", "29", "0"}) {
        Tap("TrialRow#" + row + "/PICK");
        EXPECT_EQ(Text("statusText"), "Picked " + row);
    }
}

TEST_F(Trial, ADragThatStartsOnAButtonScrollsInstead) {
    Start();
    GetDriver().Drag({540, 900}, {540, 600});
    // Lets the scrolling come to rest. The status must still be "Ready", as the drag may not count
    // as a press of the button it began on.
    Wait(3);
    EXPECT_EQ(Text("statusText"), "Ready");
    GetDriver().Touch({540, 553});
    EXPECT_NE(Text("statusText"), "Picked 0");
}

TEST_F(Trial, TypingGoesToTheTappedField) {
    Start();
    Tap("nameField");
    Type("Zoë ");
    // A second piece of typing is added to the first and does not replace it.
    Type("Lane");
    Tap("KeepName");
    Restart();
    EXPECT_EQ(Get("name"), "Zoë Lane");
    // Restart ends the session in the orderly way, unlike Crash, and the scene has noted that.
    EXPECT_EQ(Get("quit"), "in order");
}

TEST_F(Trial, NothingUnderADialogCanBeTapped) {
    Start();
    Tap("STORE");
    EXPECT_THAT(Texts("StoreDialog"),
                testing::IsSupersetOf({HasSubstr("$0.99"), HasSubstr("No money is taken")}));
    for (const char* covered : {"KeepName", "KEEP", "statusText", "TrialRow#3", "pictures"})
        EXPECT_FALSE(TryTap(covered)) << covered;
    // The dialog's own parts can still be tapped.
    EXPECT_TRUE(TryTap("productPrice"));
    Tap("CANCEL");
    EXPECT_EQ(Text("statusText"), "UserCancelled");
    EXPECT_FALSE(Exists("StoreDialog"));
}

TEST_F(Trial, APurchaseIsDeliveredAtEveryStartUntilItIsComplete) {
    Start();
    Tap("STORE");
    Tap("BUY");
    const std::string receipt = Text("statusText");
    EXPECT_THAT(receipt, MatchesRegex(R"(\{"product":"test.gems70", "order":"[0-9a-f]{32}"\})"));
    Crash();
    // The crash came before the purchase was completed, so the next start delivers the same
    // receipt, order number included. This value makes the scene complete it then, and the start
    // after that has nothing to deliver.
    Set("complete", "yes");
    Start();
    EXPECT_EQ(Text("statusText"), receipt);
    Restart();
    EXPECT_EQ(Text("statusText"), "Ready");
}

TEST_F(Trial, AnAdvertLastsFiveSecondsUnlessSkipped) {
    Start();
    Tap("WATCH");
    Tap("SKIP");
    // Waits beyond the advert's full length, to show that its end does not overwrite "Skipped".
    Wait(6);
    EXPECT_EQ(Text("statusText"), "Skipped");
    Tap("WATCH");
    // At 4.8 seconds the advert still runs; the further 0.2 bring it to exactly 5.
    Wait(4.8);
    EXPECT_TRUE(Exists("SKIP"));
    Wait(0.2);
    EXPECT_EQ(Text("statusText"), "Watched");
}

TEST_F(Trial, RequestsReachTheBuiltInServerUnlessScripted) {
    Start();
    Tap("ASK");
    EXPECT_THAT(Text("statusText"), HasSubstr(";"));
    Reply("check.php", "scripted");
    // The scripted reply is held back, so the status cannot show it until it is released.
    HoldReplies("check.php");
    Tap("ASK");
    EXPECT_NE(Text("statusText"), "scripted");
    ReleaseReplies("check.php");
    WaitFor("scripted");
    // Index 1 is the second request; the first, answered by the built-in server, is recorded as
    // well.
    EXPECT_EQ(Requests("check.php").at(1)["uid"], "trial-device");
}

TEST_F(Trial, TheBuiltInServerStartsAfreshBesideADamagedDatabase) {
    // The file must be there before the start. It is moved aside under a new name, not deleted,
    // and the server begins a new one.
    std::ofstream(Home() + "/server.db") << "Not a database, whatever its name says.";
    Start();
    Tap("ASK");
    EXPECT_THAT(Text("statusText"), HasSubstr(";"));
    EXPECT_TRUE(std::filesystem::exists(Home() + "/server.unreadable-1.db"));
}

TEST_F(Trial, TheBuiltInServerAnswersFromADatabaseThatItCannotWrite) {
    Start();
    Tap("ASK");
    const std::string account = Text("statusText");
    EXPECT_THAT(account, HasSubstr(";"));
    // The account was created while the folder could be written. The session ends before the
    // folder is locked, so the next one has to read the account from the file.
    Quit();

    const ReadOnlyFolder readOnly(Home());
    // Some systems or users cannot be kept from writing; the test is then skipped with the reason.
    if (!readOnly.Why().empty()) GTEST_SKIP() << readOnly.Why();
    Start();
    Tap("ASK");
    EXPECT_EQ(Text("statusText"), account);
    Quit();
    // A database that cannot be written must not be mistaken for a damaged one and moved aside.
    EXPECT_FALSE(std::filesystem::exists(Home() + "/server.unreadable-1.db"));
}

}  // namespace
}  // namespace ember
