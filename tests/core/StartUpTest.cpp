/*
 * Plays whole starts of the game against fake services: a test stores settings, brings the engine
 * up to the loading scene and then answers the account check, and where one is sent the cloud
 * load, by hand. What it asserts is mostly what was flushed to the settings, what is shown and how
 * many requests went out, so a run can be followed without looking inside it. The later tests
 * cover the cloud backup and restore, which share the pending mark `_loadAutosave` and the time in
 * `_lastUpdatedAutosave`. The account check goes out during a launch, so its reply must come after
 * Launch or Relaunch.
 */
#include "core/CoreTest.h"
#include "core/startup/Tips.h"
#include "platform/Strings.h"

namespace ember {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StartUpTest : public CoreTest {
protected:
    /// A new run, up to the account check.
    void Launch(const Stored& values) {
        // The values must be in the settings before the engine wakes, since the new run reads them
        // on its way up.
        Store(values);
        Relaunch();
    }
    /// A new run on what the last one flushed, up to the account check.
    void Relaunch() {
        Wake();
        Do([&] { engine->LoadScene(SceneNames::LOADING); });
        Wait(3);
    }
    // Both halves are needed: the room scene alone would not show that the game data behind it was
    // initialized.
    bool IsBooted() const { return engine->SceneName() == SceneNames::ROOM && Game().bInitialized; }
};

TEST_F(StartUpTest, TheAccountCheckStoresTheAccountAndBoots) {
    static_assert(TIPS.size() == 34);
    Launch({});
    EXPECT_EQ(Shown("versionText"), "Ver. 1.0.49");
    EXPECT_THAT(TIPS, ::testing::Contains(Shown("tipText")));
    // The check must be the first request of the run, and the URL is compared whole, so even the
    // closing ampersand counts.
    EXPECT_EQ(fakes.http.sent.at(0).url, "https://game.test/emho/check.php?uid=test-device&p=2&");

    int poolsFilled = 0;
    // The hook is set before the reply because the reply is what boots the game; the counter then
    // shows that the pools are filled once.
    Game().hooks.bootPools = {[&] { ++poolsFilled; }};
    // An error raised before the game has booted must not come up as a popup afterwards, which the
    // empty popupTitle at the end confirms.
    Game().ShowError("queued", "too", "early");
    // The answer has five fields between semicolons: the first is the account id, the second the
    // token, the fourth tells whether a cloud save exists and the fifth is the required version.
    // The blank in front and the line break behind must be trimmed, or "123" would not be stored
    // as such.
    Reply("check.php", " 123;abc;0;0;26\n");
    EXPECT_TRUE(IsBooted());
    EXPECT_EQ(Flushed("_id"), "123");
    EXPECT_EQ(Flushed("_token"), "abc");
    EXPECT_EQ(poolsFilled, 1);
    EXPECT_TRUE(fakes.audio.bPlaying);
    EXPECT_EQ(Shown("popupTitle"), "");
}

TEST_F(StartUpTest, TheTipFadesInAnewEveryTenSecondsUntilAPopupStopsIt) {
    Launch({});
    float tipAlpha = 0;
    // tipAlpha lives outside the lambda, so if no active object is called tipText the value of the
    // last call is returned again.
    const auto tipAlphaAfter = [&](float seconds) {
        Wait(seconds);
        engine->Stage().ForEachActive([&](Object& object) {
            if (object.name == "tipText") tipAlpha = object.alpha;
        });
        return tipAlpha;
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The launch has used 3 seconds, so 6.5 more reach 9.5, just before the change. One second
        // later, at 10.5, the new tip is half faded in, and at 11 it is full. The second round
        // waits 8.5 to reach 19.5 and then meets the same points.
        EXPECT_EQ(tipAlphaAfter(round == 1 ? 6.5f : 8.5f), 1);
        EXPECT_NEAR(tipAlphaAfter(1), 0.5, 0.1);
        EXPECT_NEAR(tipAlphaAfter(0.5f), 1, 0.05);
    }

    Reply("check.php", "7;secret;0;1;26");
    const std::string tip = Shown("tipText");
    // The loop ends at 21 seconds, so these waits reach 30.5 and 50.5, both half a second into
    // what would be a new fade. Full alpha and an unchanged text there show that the popup stopped
    // the cycle.
    EXPECT_EQ(tipAlphaAfter(9.5f), 1);
    EXPECT_EQ(tipAlphaAfter(20), 1);
    EXPECT_EQ(Shown("tipText"), tip);
    EXPECT_EQ(Shown("popupTitle"), "EXISTING SAVE FOUND!");
}

TEST_F(StartUpTest, ABadAnswerBootsWithTheOldAccount) {
    // Each answer fails in its own way: no connection, a good body under status 500, nothing at
    // all, four fields, a version too large for a 32-bit int, and markup that still splits into
    // five fields. In the last one the warning runs into the first field, so the id is no number
    // although a good line follows.
    for (const HttpResponse& response :
         {HttpResponse::Unreachable(), HttpResponse::WithStatus(500, "1;x;0;0;26"), HttpResponse::Ok(""),
          HttpResponse::Ok("1;x;0;0"), HttpResponse::Ok("1;x;0;0;99999999999"),
          HttpResponse::Ok("<p>a;b;c;d;e</p>"),
          HttpResponse::Ok("<br />\n<b>Warning</b>: on line 3<br />\n1;x;0;0;26")}) {
        Launch(Settled());
        Reply("check.php", response);
        EXPECT_TRUE(IsBooted()) << response.body;
        EXPECT_EQ(Flushed("_id"), "7");
    }
}

TEST_F(StartUpTest, TheAccountCheckDropsAByteOrderMark) {
    Launch(Settled());
    // The literal is split because a hex escape takes every hex digit after it: written together,
    // the 8 of the id would become part of \xBF. If the mark were kept, the first field would not
    // read as 8.
    Reply("check.php",
          "\xEF\xBB\xBF"
          "8;fresh;0;0;26\r\n");
    EXPECT_TRUE(IsBooted());
    EXPECT_EQ(Flushed("_id"), "8");
    EXPECT_EQ(Flushed("_token"), "fresh");
}

TEST_F(StartUpTest, OnlyADeviceWithAnAccountGivesUpWaiting) {
    Launch({});
    Wait(25);
    EXPECT_FALSE(IsBooted());

    Launch(Settled());
    // With the 3 seconds of the launch this is 22.5 seconds into the run, and the next wait makes
    // it 23.5, so the limit must fall between them. The device without an account is still waiting
    // after 28.
    Wait(19.5f);
    EXPECT_FALSE(IsBooted());
    Wait(1);
    EXPECT_TRUE(IsBooted());
    // The late answer carries another account and a higher version; neither may touch the run that
    // has already booted with the old account.
    Reply("check.php", "9;late;0;0;99");
    EXPECT_EQ(Flushed("_id"), "7");
}

TEST_F(StartUpTest, ARequiredVersionStopsTheGame) {
    Launch(Settled());
    // The other answers ask for version 26 and boot, so 27 is the lowest number that must stop
    // this build.
    Reply("check.php", "7;secret;0;0;27");
    EXPECT_EQ(Shown("popupTitle"), "NEW VERSION REQUIRED!");
    Press("OnClose");
    // The wait goes beyond the time after which a device with an account gives up, so that way
    // into the game must be closed as well.
    Wait(25);
    EXPECT_THAT(fakes.device.openedUrls, ElementsAre("market://details?id=com.orvane.emho"));
    EXPECT_FALSE(IsBooted());
}

TEST_F(StartUpTest, ACloudSaveIsOfferedOnlyToADeviceWithoutAGame) {
    Launch(Settled());
    // The server reports a save here too, but the device already has a game, so it boots without a
    // question.
    Reply("check.php", "7;secret;0;1;26");
    EXPECT_TRUE(IsBooted());

    Launch({});
    Reply("check.php", "7;secret;0;1;26");
    EXPECT_EQ(Shown("popupSubtitle"), "FILE March 15, 2026 12:00 PST");
    Press("OnDecline");
    EXPECT_TRUE(IsBooted());
    EXPECT_EQ(Sent("load.php"), 0U);

    Launch({});
    Reply("check.php", "7;secret;0;1;26");
    Press("OnConfirm");
    Reply("load.php", R"({"g":"55", "tm":"0"})");
    EXPECT_TRUE(IsBooted());
    EXPECT_EQ(Game().GetGems(), 55);
}

using CloudTest = StartUpTest;

TEST_F(CloudTest, TheBackupHoldsTheStoredTextsInOrder) {
    // With tr at 2 the backup takes rd0 and rd1. The stored rd2 lies beyond the camps in use and
    // must be absent from the key list below.
    Boot(Settled({{"tr", "2"}, {"rd1", "1:1:1:1:0:"}, {"rd2", "stale"}, {"qis3", "1;5;50;9"}}));
    Game().SaveData();
    ASSERT_TRUE(Game().SaveAutosave(false));
    const SentRequest request = fakes.http.SentTo("save.php").at(0);
    // The escaped text is the start of the document, `{"ts":"0", `. It fixes the lower-case hex
    // digits and the plus sign for a blank.
    EXPECT_THAT(request.url, ::testing::HasSubstr("/save.php?id=7&t=secret&d=%7b%22ts%22%3a%220%22%2c+"));

    const Json document = Json::Parse(request["d"]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.Members()) {
        keys.push_back(key);
        EXPECT_EQ(value.Text(), Flushed(key));
    }
    // Comparing one joined string checks the names, their number and their order together; a new
    // stored key has to be added here at its place.
    EXPECT_EQ(
        Join(keys, " "),
        "ts f lf m lm g e me tap tasp tas qc src lsrc sr lo leo lqb bte crid tr fbl lrl tm spn ssn zl upm "
        "sfx "
        "bgm fp et st hfhid hfhet hfhcb fplr fpt pvpbt pvplt pvpnt pvpbp pvpu pvpds pvpd geid geds ged qmeds "
        "qmed meid meds med seid seds sed hur drd lrdb sd0 sd1 itd lq trl tcl hxl qis3 rd0 rd1 h1 h2 h3 h4");
}

TEST_F(CloudTest, TheHourlyBackupIsRepeatedUntilItIsAnswered) {
    // Neither store may be backed up: the first is still in the tutorial, the second has only a
    // blank for an account id.
    for (const Stored& never : {Settled({{"tm", "1"}}), Settled({{"_id", " "}})}) {
        Boot(never);
        EXPECT_FALSE(Game().SaveAutosave(false));
    }
    Boot(Settled());
    Step(3597);
    EXPECT_EQ(Sent("save.php"), 0U);
    double now = 3597;
    std::size_t sent = 0;
    // All four count as answered because they arrive with a good status, even the error and the
    // markup. Only a lost connection or a status of 500 leads to another try.
    for (const char* answer : {"", R"({"error":"Too large"})", "<html>", R"({"error":""})"}) {
        SCOPED_TRACE(answer);
        for (const HttpResponse& failure :
             {HttpResponse::Unreachable(), HttpResponse::WithStatus(500, R"({"error":"Down"})")}) {
            Step(3);
            Reply("save.php", failure);
        }
        Step(3);
        Reply("save.php", answer);
        // In the first round the requests go out at 3600, 3603 and 3606 seconds. The third is
        // answered, so 3597 + 9 = 3606 is the time that must be stored.
        const double answered = now += 9;
        Step(30);
        EXPECT_EQ(Sent("save.php"), sent += 3);
        EXPECT_EQ(Flushed("_lastUpdatedAutosave"), NumberText(START + answered));
        // Together with the 30 seconds before, this is 3597 after the answer, so the first step of
        // the next round completes the hour.
        Step(3567);
        now += 30 + 3567;
    }
}

TEST_F(CloudTest, ABackupAnsweredWithATailIsNotSentAgain) {
    Boot(Settled());
    Step(3600);
    Reply("save.php", "{\"error\":\"\"}\n<!-- served by host 7 -->");
    Step(30);
    EXPECT_EQ(Sent("save.php"), 1U);
    EXPECT_EQ(Flushed("_lastUpdatedAutosave"), NumberText(START + 3600));
}

TEST_F(CloudTest, AnUploadWaitsForTheBackupOnItsWay) {
    std::vector<std::string> answers;
    const auto upload = [&] {
        return Game().SaveAutosave(
            false, [&](const std::string&) { answers.emplace_back("stored"); },
            [&](const std::string&) { answers.emplace_back("failed"); });
    };
    const std::string accepted = R"({"error":""})";
    Boot(Settled());
    Step(3600);
    ASSERT_EQ(Sent("save.php"), 1U);
    // The call reports success although nothing is sent yet: the upload is queued behind the
    // hourly backup, and the reply to that one releases it.
    EXPECT_TRUE(upload());
    Step(30);
    EXPECT_EQ(Sent("save.php"), 1U);
    Reply("save.php", accepted);
    EXPECT_EQ(Sent("save.php"), 2U);
    Reply("save.php", accepted);
    EXPECT_THAT(answers, ElementsAre("stored"));

    // One whose answer never comes holds it only for a while.
    Step(3600);
    ASSERT_EQ(Sent("save.php"), 3U);
    upload();
    // The upload is held for 117 seconds and goes at 120, even though the backup before it was
    // never answered.
    Step(117);
    EXPECT_EQ(Sent("save.php"), 3U);
    Step(3);
    EXPECT_EQ(Sent("save.php"), 4U);
    // Two requests are open now, so two replies are given, but only the upload has callbacks and
    // adds "stored".
    Reply("save.php", accepted);
    Reply("save.php", accepted);
    EXPECT_THAT(answers, ElementsAre("stored", "stored"));

    // Nor does it go once a restore waits.
    Step(3600);
    ASSERT_EQ(Sent("save.php"), 5U);
    upload();
    // The mark is set while the upload waits. Sending it then would replace the very save that is
    // to be restored, so it must end in the failure callback.
    Do([] { GameDataScript::GetInstance().SetPData(GameDataScript::LOAD_AUTOSAVE_KEY, "1"); });
    Reply("save.php", accepted);
    Step(300);
    EXPECT_EQ(Sent("save.php"), 5U);
    EXPECT_THAT(answers, ElementsAre("stored", "stored", "failed"));
}

TEST_F(CloudTest, NoHourlyBackupReplacesASaveThatWaitsToBeRestored) {
    // A last backup at time 1 makes the next one long overdue, so only the pending restore can be
    // holding it back.
    Boot(Settled({{"_loadAutosave", "1"}, {"_lastUpdatedAutosave", "1"}}));
    Step(3);
    EXPECT_EQ(Sent("save.php"), 0U);

    // Nor while the restore's own request is under way, and the old game still ticks.
    Do([] { Game().GoToLoadAutosaveScene(); });
    Wait(3.5f);
    Reply("check.php", "7;secret;0;1;26");
    Step(3);
    EXPECT_EQ(Sent("load.php"), 1U);
    EXPECT_EQ(Sent("save.php"), 0U);
}

TEST_F(CloudTest, ARestoreReplacesTheRunningGameInOneStep) {
    Boot(Settled({{"g", "9"}, {"m", "8"}, {"sla", "1"}, {"rd5", "stale"}, {"ur", "paid"}}));
    Do([] { Game().GoToLoadAutosaveScene(); });
    Wait(3);
    Reply("check.php", "7;secret;0;1;26");

    // A run that ends after any flush finds one game whole: the old one, still ticking, or the restored one.
    int restoredFlushes = 0;
    // The hook is set before the reply, since the swap happens while the reply is handled. At each
    // flush all values must belong to the same game, judged by g. The old game still ticks and
    // gathers, hence m is only required to be at least 8.
    fakes.settings.onFlush = [&] {
        const bool bRestored = Flushed("g") == "77";
        restoredFlushes += bRestored;
        EXPECT_THAT(Flushed("g"), ::testing::AnyOf("9", "77"));
        EXPECT_EQ(ParseNumber(Flushed("m")).value_or(0) >= 8, !bRestored);
        EXPECT_EQ(Flushed("tm") == "0", !bRestored);
        EXPECT_EQ(Flushed("rd0").starts_with("0:2:3:4:5:"), bRestored);
    };
    // The document leaves out m and tm, which must fall back to a new game's values rather than
    // keep the old ones. Its `_id` must be ignored, so the account stays 7.
    Reply("load.php", R"({"g":"77", "rd0":"0:2:3:4:5:", "_id":"666"})");
    EXPECT_GE(restoredFlushes, 1);
    EXPECT_TRUE(IsBooted());
    EXPECT_EQ(Game().GetGems(), 77);
    EXPECT_EQ(Game().GetMaterials(), 0);
    EXPECT_EQ(Game().GetRoomData(0)->populationLevel, 4);
    EXPECT_TRUE(Game().IsTutorialMode());
    // Keys of the old game are cleared or reset, while the account and ur, which a backup does not
    // hold, outlast the restore.
    const Stored expected = {{"_id", "7"}, {"_loadAutosave", ""}, {"rd5", ""}, {"sla", "0"}, {"ur", "paid"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Flushed(key), value) << key;
}

TEST_F(CloudTest, WhatIsNoSaveDocumentLeavesTheGameAlone) {
    // Some of these come close to a save: one has a value beside an error, one lacks its closing
    // brace, and one holds sla, which is not among the keys of a backup.
    for (const char* text : {"", "{}", R"({"status":"ok", "sla":"1"})", R"({"error":"No save", "g":"1"})",
                             R"({"ts":"12", "f":"1")", "<style>p {f:1}</style>", "[1]"}) {
        Launch(Settled({{"g", "9"}, {"_loadAutosave", "1"}}));
        Reply("check.php", "7;secret;0;1;26");
        Reply("load.php", text);
        EXPECT_TRUE(IsBooted()) << text;
        EXPECT_EQ(Game().GetGems(), 9) << text;
    }
}

TEST_F(CloudTest, AFailedRestoreHoldsTheBackupsAndIsTriedAgainAtTheNextStart) {
    for (const HttpResponse& response :
         {HttpResponse::Unreachable(), HttpResponse::WithStatus(500, R"({"g":"1"})"), HttpResponse::Ok(""),
          HttpResponse::Ok(R"({"error":"Busy"})"), HttpResponse::Ok(R"({"g":"77", "tm":)")}) {
        SCOPED_TRACE(response.body);
        Launch(Settled({{"g", "9"}, {"_loadAutosave", "1"}, {"_lastUpdatedAutosave", "1"}}));
        Reply("check.php", "7;secret;0;1;26");
        Reply("load.php", response);
        ASSERT_TRUE(IsBooted());
        EXPECT_EQ(Game().GetGems(), 9);
        // The backup is overdue, so 7 seconds are ample for it to go if the failed restore did not
        // hold it.
        Wait(7);
        EXPECT_EQ(Sent("save.php"), 0U);
        EXPECT_EQ(Flushed("_loadAutosave"), "1");

        Relaunch();
        Reply("check.php", "7;secret;0;1;26");
        Reply("load.php", R"({"g":"77", "tm":"0"})");
        EXPECT_EQ(Game().GetGems(), 77);
        EXPECT_EQ(Flushed("_loadAutosave"), "");
        Wait(4);
        ASSERT_EQ(Sent("save.php"), 1U);
        // The first backup after the restore must carry the restored gems; 9 here would mean that
        // the old game had overwritten the cloud save.
        EXPECT_EQ(Json::Parse(fakes.http.SentTo("save.php").at(0)["d"])["g"].Text(), "77");
    }
}

TEST_F(CloudTest, ARestoreChosenAtTheOfferOutlastsAFailedLoad) {
    Launch({});
    Reply("check.php", "7;secret;0;1;26");
    Press("OnConfirm");
    Reply("load.php", HttpResponse::Unreachable());
    EXPECT_TRUE(IsBooted());
    EXPECT_EQ(Flushed("_loadAutosave"), "1");

    Relaunch();
    Reply("check.php", "7;secret;0;1;26");
    // The choice was stored before the load failed, so the next start goes straight to the load
    // and does not ask again.
    EXPECT_EQ(Shown("popupTitle"), "");
    Reply("load.php", R"({"g":"55", "tm":"0"})");
    EXPECT_TRUE(IsBooted());
    EXPECT_EQ(Game().GetGems(), 55);
}

TEST_F(CloudTest, APendingRestoreEndsWhenTheServerHoldsNoCloudSave) {
    Launch(Settled({{"g", "9"}, {"_loadAutosave", "1"}, {"_lastUpdatedAutosave", "1"}}));
    // The fourth field is 0, so there is nothing to load. The mark has to go, or it would hold
    // back the backups for good.
    Reply("check.php", "7;secret;0;0;26");
    EXPECT_TRUE(IsBooted());
    EXPECT_EQ(Sent("load.php"), 0U);
    EXPECT_EQ(Flushed("_loadAutosave"), "");
    Wait(4);
    EXPECT_EQ(Sent("save.php"), 1U);
}

TEST_F(CloudTest, ARestoreWaitsForAStartThatReachesTheServer) {
    Launch(Settled({{"_loadAutosave", "1"}}));
    // Without an answer it is unknown whether a save exists, so no load is sent and the mark stays
    // for a later start.
    Reply("check.php", HttpResponse::Unreachable());
    Wait(3);
    EXPECT_THAT(fakes.http.SentTo("load.php"), IsEmpty());
    EXPECT_EQ(Flushed("_loadAutosave"), "1");
}

}  // namespace
}  // namespace ember
