/*
 * Drives the settings and transfer panels through their named buttons and judges the outcome by
 * what the screen shows, what the store holds under its short keys and which requests went out.
 * Replies are held back or replaced by page name, so a test can place a tap between a request and
 * its answer. A second device is a second home folder: the game quits, options.home changes, and
 * the next start works on another store while the server stays the same. Transfers run in two
 * steps, OnVerify and then OnConfirm, and tests step in between them.
 */
#include <filesystem>
#include <optional>

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "game/options/HubTest.h"
#include "server/Rules.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace ember {
namespace {

using SettingsPanelTest = HubTest;
class TransferTest : public HubTest {
protected:
    /// Types another device's retrieval code on this one and asks for its game.
    void AskForTheGameOf(const std::string& code) {
        StartInHub();
        Open("OnShowTransfersList");
        Tap("retrievalCodeInput");
        Type(code);
        // Stops short of OnConfirm, so a test can still change the store or the replies before the
        // move goes ahead.
        Open("OnVerify");
    }
};

// The table holds the stored value after one flip and the state before it. Skip-ads is the one
// switch that starts off, so its expectations run the other way round.
TEST_F(SettingsPanelTest, EverySwitchFlipsAndOutlastsARestart) {
    const struct {
        std::string action, checkbox, key, flipped;
        bool bOnAtFirst;
    } switches[] = {
        {"OnToggleMusic", "checkboxMusic", "_bgm", "0", true},
        {"OnToggleSFX", "checkboxSfx", "_sfx", "0", true},
        {"OnTogglePerksUnlockedNotifications", "checkboxPerksUnlockedNotifications", "spn", "0", true},
        {"OnToggleNewSurvivorNotifications", "checkboxNewSurvivorNotifications", "ssn", "0", true},
        {"OnToggleSkipAllAds", "checkboxSkipAllAds", "sla", "1", false}};
    StartInHub();
    Open("OnShowSettings");
    EXPECT_EQ(Text("versionText"), "Ver. 1.0.49");
    for (const auto& each : switches) {
        EXPECT_EQ(Exists(each.checkbox + "On"), each.bOnAtFirst) << each.action;
        Tap(each.action);
        EXPECT_EQ(Exists(each.checkbox + "Off"), each.bOnAtFirst) << each.action;
    }

    // Quitting and starting in another scene makes the panel build its checkboxes from what was
    // stored.
    Quit();
    StartInCamp();
    Open("GoToMoreOptions");
    Open("OnShowSettings");
    for (const auto& each : switches) {
        EXPECT_EQ(Get(each.key), each.flipped) << each.action;
        // Not-equal, since one flip has happened: music was on, so its On mark is gone, while
        // skip-ads was off, so its On mark is there.
        EXPECT_NE(Exists(each.checkbox + "On"), each.bOnAtFirst) << each.action;
    }
}

TEST_F(SettingsPanelTest, SoundSwitchesAreHeardAtOnce) {
    StartInHub();
    Open("OnShowSettings");
    auto& heard = GetDriver().GetEffects();
    Tap("OnToggleMusic");
    EXPECT_EQ(heard.music, "");
    Tap("OnToggleMusic");
    EXPECT_NE(heard.music, "");

    const std::size_t before = heard.sounds.size();
    Tap("OnToggleSFX");
    // The tap that switches effects off is silent itself, while the one that switches them on
    // again is already heard, hence exactly one more sound after both.
    EXPECT_EQ(heard.sounds.size(), before);
    Tap("OnToggleSFX");
    EXPECT_EQ(heard.sounds.size(), before + 1);
}

TEST_F(SettingsPanelTest, TwoTapsUploadOnceAndLeaveTheHourlyScheduleAlone) {
    StartInHub();
    Open("OnShowSettings");
    const std::string lastBackup = Get("_lastUpdatedAutosave");
    Requests().clear();
    // Holding the reply keeps the first upload under way while the second tap lands. Answered at
    // once, the two taps could rightly make two uploads.
    HoldReplies("save.php");
    Tap("SyncToCloudSave");
    Tap("SyncToCloudSave");
    ReleaseReplies("save.php");
    Wait(1);
    EXPECT_EQ(Requests("save.php").size(), 1U);
    EXPECT_EQ(TakeNotice()[1], "UPLOADING SAVE SUCCESSFUL");
    // An upload by hand leaves the backup time alone, so it does not put off the next hourly
    // backup.
    EXPECT_EQ(Get("_lastUpdatedAutosave"), lastBackup);
}

TEST_F(SettingsPanelTest, AnUploadBesideABackupOnItsWayGoesAfterItAndStoresTheNewerGame) {
    Sample(SampleSave::Early);
    // With no backup time stored, a backup is due as soon as the camp starts. Its held reply keeps
    // it under way.
    Set("_lastUpdatedAutosave", std::nullopt);
    HoldReplies("save.php");
    StartInCamp();
    Open("GoToMoreOptions");
    Open("OnShowSettings");
    ASSERT_EQ(Requests("save.php").size(), 1U);
    // Changes the game after the backup was sent, so the two uploads can be told apart by their
    // src.
    MainThread::GetInstance().AddChemicals(123);
    Tap("SyncToCloudSave");
    Wait(10);
    // The tap is remembered but sends nothing yet: two saves on their way together could arrive in
    // the wrong order and leave the older game on the server.
    EXPECT_EQ(Requests("save.php").size(), 1U);
    EXPECT_FALSE(Exists("BasicPopupScript"));

    ReleaseReplies("save.php");
    Wait(1);
    ASSERT_EQ(Requests("save.php").size(), 2U);
    EXPECT_EQ(TakeNotice()[1], "UPLOADING SAVE SUCCESSFUL");
    // The body's d field is itself a JSON text, so it is parsed before src can be read.
    const std::string chemicals = Json::Parse(Requests("save.php")[1]["d"])["src"].Text();
    EXPECT_NE(Json::Parse(Requests("save.php")[0]["d"])["src"].Text(), chemicals);

    // The server stored the newer game last, so that is the one that a restore brings back.
    Quit();
    // Spoils the local value and asks for a restore at the next start, so the right src can only
    // come from the server.
    Set("src", "1");
    Set("_loadAutosave", "1");
    StartInCamp();
    EXPECT_EQ(Get("src"), chemicals);
}

TEST_F(SettingsPanelTest, AnUploadThatIsRefusedOrNeverSentFailsAndFreesTheButton) {
    StartInHub();
    Open("OnShowSettings");
    // A failed request, a blank body, an error object and a page that is not JSON must all count
    // as failures. Each pass taps the same button again, which also shows that the failure before
    // it did not leave the button locked.
    for (const HttpResponse& response : {HttpError(), HttpResponse::Ok(" "),
                                         HttpResponse::Ok(R"({"error":"full"})"), HttpResponse::Ok("<p>")}) {
        Reply("save.php", response);
        Open("SyncToCloudSave");
        EXPECT_EQ(TakeNotice()[1], "UPLOADING HAS FAILED") << response.body;
    }
    ReplyNormally("save.php");

    const std::string id = Get("_id");
    // The server answers normally again here, so the missing id alone makes the upload fail.
    // Putting it back is enough for the next tap to succeed.
    Set("_id", std::nullopt);
    Open("SyncToCloudSave");
    EXPECT_EQ(TakeNotice()[1], "UPLOADING HAS FAILED");
    Set("_id", id);
    Open("SyncToCloudSave");
    EXPECT_EQ(TakeNotice()[1], "UPLOADING SAVE SUCCESSFUL");
}

TEST_F(TransferTest, AGameMovesToAnotherDeviceThroughARealServer) {
    // Locals are destroyed in reverse order, so the server object goes before the folder that
    // holds its database.
    const TempFolder serverFolder;
    const TempFolder secondHome;
    const ServerProcess server(serverFolder.File("server.db"));
    options.server = server.baseUrl;

    Sample(SampleSave::Late);
    StartInCamp();
    Open("GoToMoreOptions");
    MainThread::GetInstance().AddChemicals(123);
    Wait(4);
    Open("OnShowSettings");
    Open("SyncToCloudSave");
    ASSERT_EQ(TakeNotice()[1], "UPLOADING SAVE SUCCESSFUL");
    Open("OnBack");
    Open("OnShowTransfersList");
    const std::string code = Text("retrievalCodeText");
    // The code is the account id, a colon and the first eight characters of the token: id 12 with
    // token abcdefghij gives 12:abcdefgh.
    EXPECT_EQ(code, Get("_id") + ":" + Get("_token").substr(0, 8));
    const std::string survivors = Get("sd10");
    ASSERT_NE(survivors, "");
    Quit();

    options.home = secondHome.Path();
    StartInHub();
    Open("OnShowTransfersList");
    Open("OnVerify");
    EXPECT_EQ(TakeNotice()[0], "INVALID CODE");
    Tap("retrievalCodeInput");
    // The blanks around the code must not reach the server; the rc checked after the confirmation
    // is the bare code.
    Type("  " + code + " ");
    Open("OnVerify");
    Open("OnDecline");
    // Verifying sends an empty c, and declining must not follow it with a confirming request. The
    // typed code stays, so OnVerify works again without retyping.
    EXPECT_EQ(Requests("retrieve.php").back()["c"], "");
    Open("OnVerify");
    Tap("OnConfirm");
    WaitFor("RoomScene");
    EXPECT_EQ(Requests("retrieve.php").back()["rc"], code);
    // The last three digits are the 123 chemicals added just before the upload, so the current
    // game was sent.
    EXPECT_EQ(Get("src"), "2500123");
    EXPECT_EQ(Get("sd10"), survivors);
    Quit();
}

TEST_F(TransferTest, AMovedGameHasTheGemsBoughtAfterItsLastBackup) {
    for (const bool bStandAlone : {true, false}) {
        SCOPED_TRACE(bStandAlone ? "stand-alone server" : "built-in server");
        const TempFolder serverFolder;
        const TempFolder firstHome;
        const TempFolder secondHome;
        std::optional<ServerProcess> server;
        // Left empty for the built-in server, which is chosen by an empty address below.
        if (bStandAlone) server.emplace(serverFolder.File("server.db"));
        options.server = server ? server->baseUrl : "";
        options.home = firstHome.Path();

        StartInHub();
        Open("OnShowSettings");
        Open("SyncToCloudSave");
        ASSERT_EQ(TakeNotice()[1], "UPLOADING SAVE SUCCESSFUL");
        const std::string code = Get("_id") + ":" + Get("_token").substr(0, 8);
        Quit();
        StartInCamp();
        Open("GoToShop");
        // The gems are bought after the upload, so the 70 found on the second device cannot come
        // from that uploaded game.
        Open("buyItem1/OnBuy");
        Open("PlaceOrder");
        Open("OKAY");
        ASSERT_EQ(Get("g"), "70");
        Quit();

        // The built-in server lives in the device's folder: the second device is given a copy of it.
        if (!bStandAlone)
            std::filesystem::copy_file(firstHome.File("server.db"), secondHome.File("server.db"));
        options.home = secondHome.Path();
        AskForTheGameOf(code);
        Tap("OnConfirm");
        WaitFor("RoomScene");
        CloseNotices();
        EXPECT_EQ(Get("g"), "70");
        Open("GoToShop");
        EXPECT_EQ(Text("gemsText"), "70");
        Open("ShowBuyItemsUI");
        Open("ShopMenuItem#0/OnBuy");
        EXPECT_EQ(Text("popupTitle"), "PURCHASE COMPLETE!");
        // Spending proves that the moved gems are usable and not just displayed: 70 less the 25
        // paid leaves 45.
        EXPECT_EQ(Get("g"), "45");
        Quit();
    }
}

TEST_F(TransferTest, AMoveWhoseRestoreFailsIsFinishedByTheNextStart) {
    const TempFolder serverFolder;
    const TempFolder secondHome;
    const ServerProcess server(serverFolder.File("server.db"));
    options.server = server.baseUrl;

    Sample(SampleSave::Late);
    // Makes a backup due at the start, so the server gets this game without an upload by hand.
    Set("_lastUpdatedAutosave", std::nullopt);
    StartInCamp();
    Wait(4);
    ASSERT_NE(Get("_lastUpdatedAutosave"), "");
    const std::string code = Get("_id") + ":" + Get("_token").substr(0, 8);
    const std::string survivors = Get("sd10");
    Quit();

    options.home = secondHome.Path();
    AskForTheGameOf(code);
    // The old game's hourly backup is due, so nothing but the pending restore keeps it off the server.
    Set("_lastUpdatedAutosave", "1");
    // The move is accepted but fetching the game fails, which leaves a restore pending on the
    // second device.
    Reply("load.php", HttpError());
    Tap("OnConfirm");
    WaitFor("RoomScene");
    ASSERT_EQ(Requests("load.php").size(), 1U);
    EXPECT_NE(Get("sd10"), survivors);
    Requests().clear();
    Wait(7);
    // Nor may the player put it there by hand.
    CloseNotices();
    Open("GoToMoreOptions");
    Open("OnShowSettings");
    Open("SyncToCloudSave");
    EXPECT_EQ(TakeNotice()[1], "UPLOADING HAS FAILED");
    // Neither the due backup nor the tap may send a save, or the new device's game would replace
    // the one still to be fetched.
    EXPECT_TRUE(Requests("save.php").empty());
    Quit();

    ReplyNormally("load.php");
    StartInCamp();
    EXPECT_EQ(Get("sd10"), survivors);
    Quit();
}

TEST_F(TransferTest, APlayerWhoGuessesTooOftenReadsWhyTheServerRefuses) {
    StartInHub();
    Open("OnShowTransfersList");
    // Uses up the allowed wrong codes exactly. The next try is refused with the server's own words
    // and no longer with INVALID CODE.
    for (int guess = 0; guess < server::rules::WRONG_CODES_PER_ACCOUNT; ++guess) {
        Open("OnVerify");
        ASSERT_EQ(TakeNotice()[0], "INVALID CODE");
    }
    Open("OnVerify");
    EXPECT_EQ(TakeNotice(), Refused("CONNECTION ERROR", "Too many wrong codes. Please try again later."));
}

TEST_F(TransferTest, ARefusalAtEitherStepChangesNothing) {
    StartInHub();
    Open("OnShowTransfersList");
    const Words offline = Unavailable(ServerRequest::CANNOT_CONNECT);
    const Failure failures[] = {{HttpError(R"({"error":"down"})"), offline},
                                {HttpResponse::Ok(R"({"error":"no"})"), Refused("CONNECTION ERROR", "no")},
                                {HttpResponse::Ok(" \n"), offline}};
    for (const auto& [response, notice] : failures) {
        Reply("retrieve.php", response);
        Open("OnVerify");
        EXPECT_FALSE(Exists("OnConfirm")) << response.body;
        const Words first = TakeNotice();
        // A blank answer means a wrong code at the first step, but a connection failure at the
        // second. The other failures read the same at both.
        EXPECT_TRUE(response.body == " \n" ? first[0] == "INVALID CODE" : first == notice) << response.body;

        // Any text that is not blank passes the first step, so the same failure can then be put in
        // the way of the second.
        Reply("retrieve.php", "any text");
        Open("OnVerify");
        Reply("retrieve.php", response);
        Open("OnConfirm");
        EXPECT_EQ(TakeNotice(), notice);
        EXPECT_TRUE(Exists("transferListPanel"));
    }
    // No refusal may lead on to a restore, which would replace the player's own game.
    EXPECT_TRUE(Requests("load.php").empty());
}

}  // namespace
}  // namespace ember
