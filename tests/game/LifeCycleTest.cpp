#include <filesystem>

#include "backend/storage/SqliteSettings.h"
#include "core/MainThread.h"
#include "game/GameTest.h"
#include "platform/Numbers.h"
#include "support/FailingDisk.h"

namespace ember {
namespace {

constexpr double AUTOSAVE_FREQUENCY = MainThread::AUTOSAVE_FREQUENCY;

class LifeCycleTest : public GameTest {
protected:
    double Stored(const std::string& key) { return ParseNumber(Get(key)).value(); }

    /// Plays a late game until it is backed up, then loses the device's settings. Returns the backup.
    Json BackUpAndForget() {
        Sample(SampleSave::Late);
        Set("_lastUpdatedAutosave", std::nullopt);
        StartInCamp();
        Wait(7);
        EXPECT_NE(Get("_lastUpdatedAutosave"), "");
        Json backup = Json::Parse(Requests("save.php").back()["d"]);

        Quit();
        for (const auto& [key, value] : backup.Members()) Set(key, std::nullopt);
        for (const char* key : {"_id", "_token", "_lastUpdatedAutosave"}) Set(key, std::nullopt);
        return backup;
    }
    void ExpectRestored(const Json& backup) {
        for (const char* key : {"tr", "tm", "sd0", "sd10", "rd7", "hxl", "trl", "tcl", "lq", "h1", "tap"}) {
            EXPECT_EQ(Get(key), backup[key].Text()) << key;
        }
    }
};

TEST_F(LifeCycleTest, AGameTicksRestartsAndIsPaidForItsAbsence) {
    Sample(SampleSave::Early);
    Set("f", "0");
    StartInCamp();
    EXPECT_NE(Get("_id"), "");
    const double before = Stored("f");
    Wait(6);
    EXPECT_GT(Stored("f"), before);

    // Less than a tick before the end, so that only the quit can have stored it.
    MainThread::GetInstance().AddChemicals(7);
    const double chemicals = MainThread::GetInstance().GetChemicals();
    Restart();
    const Json atQuit = MainThread::GetInstance().Serialize();
    WaitFor("RoomScene");
    EXPECT_EQ(MainThread::GetInstance().GetChemicals(), chemicals);
    MainThread::GetInstance().SaveData();
    for (const char* key : {"f", "lf", "m", "tap", "sd0", "rd0", "itd", "hxl", "h1"}) {
        EXPECT_EQ(Get(key), atQuit[key].Text()) << key;
    }

    const double lifetimeFood = Stored("lf");
    Restart(600);
    WaitFor("RESOURCES COLLECTED!");
    EXPECT_NEAR((Stored("lf") - lifetimeFood) / MainThread::GetInstance().GetFoodPerMinute(), 10, 0.2);
}

TEST_F(LifeCycleTest, ThePlayerIsToldOnceThatTheGameCannotSaveUntilTheDiskMendsAndFailsAgain) {
    Sample(SampleSave::Early);
    StartInCamp();
    // Every commit fails as on a full disk. (A limit on the size of files lets a commit through that fits in
    // the room that the log already has, so it cannot hold a disk full for as long as this needs.)
    auto& settings = dynamic_cast<SqliteSettings&>(GetDriver().GetEngine().GetServices().settings);
    const auto fillTheDisk = [&](bool bFull) {
        settings.SetTrouble(bFull ? std::function<void()>([] { throw std::runtime_error("disk I/O error"); })
                                  : nullptr);
    };
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        fillTheDisk(true);
        Wait(5);
        WaitForTheWriter();
        EXPECT_EQ(
            Text("popupContainer/popupDesc"),
            "There is no room left on the disk for your game. The game keeps trying to save it, but whatever "
            "you play from now on is lost if you quit before it can.");
        Tap("popupContainer/OnClose");
        Wait(20);
        WaitForTheWriter();
        EXPECT_FALSE(Exists("CANNOT SAVE"));
        fillTheDisk(false);
        Wait(20);
        WaitForTheWriter();
        EXPECT_FALSE(Exists("CANNOT SAVE"));
    }
    const double food = Stored("f");
    Restart();
    EXPECT_GE(Stored("f"), food);
}

TEST_F(LifeCycleTest, ANewGameOnADiskThatTakesNothingIsSignedInAndItsServerReachesTheDiskOnceItHasRoom) {
    // No file can grow from nothing, as on a disk that is full: the built-in server can make no database.
    FileSizeLimit full(0);
    Start();
    WaitFor("RoomScene");
    const std::string account = Get("_id");
    EXPECT_FALSE(account.empty()) << "signed in all the same";
    const std::string database = Home() + "/server.db";
    Wait(20);
    EXPECT_EQ(std::filesystem::file_size(database), 0);

    full.Lift();
    Wait(20);
    EXPECT_GT(std::filesystem::file_size(database), 0) << "written out without a request";
    Restart();
    WaitFor("RoomScene");
    EXPECT_EQ(Get("_id"), account) << "the same account, kept in the database";
}

TEST_F(LifeCycleTest, ThePlayerIsToldOfASaveThatCannotBeRead) {
    std::filesystem::create_directory(Home() + "/settings.db");
    Start();
    WaitFor("YOUR SAVE CANNOT BE READ");
    EXPECT_EQ(Text("popupContainer/popupTitle"), "CANNOT LOAD");
    Tap("popupContainer/OnClose");
    Wait(20);
    EXPECT_FALSE(Exists("CANNOT LOAD"));
    EXPECT_TRUE(std::filesystem::is_directory(Home() + "/settings.db"));
}

TEST_F(LifeCycleTest, ADeviceThatLostItsSettingsGetsItsCloudSaveBack) {
    const Json backup = BackUpAndForget();
    Start();
    WaitFor("EXISTING SAVE FOUND!");
    Wait(0.5);
    Tap("RESTORE");
    WaitFor("RoomScene");
    Quit();
    ExpectRestored(backup);
}

TEST_F(LifeCycleTest, ARestoreWhoseLoadFailsComesWithTheNextStart) {
    const Json backup = BackUpAndForget();
    Start();
    WaitFor("EXISTING SAVE FOUND!");
    Wait(0.5);
    Reply("load.php", HttpResponse::WithStatus(503, ""));
    Tap("RESTORE");
    WaitFor("RoomScene");
    Wait(4);
    EXPECT_EQ(Get("_loadAutosave"), "1");
    Quit();

    ReplyNormally("load.php");
    Start();
    WaitFor("RoomScene");
    Quit();
    ExpectRestored(backup);
}

TEST_F(LifeCycleTest, OneBackupIsOnItsWayAtATime) {
    Sample(SampleSave::Late);
    Set("_lastUpdatedAutosave", std::nullopt);
    const auto sent = [&] { return Requests("save.php").size(); };
    // The boot, the status replies and every tick batch save, and each of those saves finds a backup due.
    HoldReplies("save.php");
    StartInCamp();
    Wait(30);
    EXPECT_EQ(sent(), 1U);
    ReleaseReplies("save.php");
    Wait(10);
    EXPECT_EQ(sent(), 1U);
    EXPECT_NE(Get("_lastUpdatedAutosave"), "");

    Away(AUTOSAVE_FREQUENCY - 20);
    Wait(30);
    EXPECT_EQ(sent(), 2U);

    // A backup that fails is followed by the next tick batch's.
    Reply("save.php", HttpResponse::Unreachable());
    Away(AUTOSAVE_FREQUENCY);
    ReplyNormally("save.php");
    Wait(10);
    EXPECT_EQ(sent(), 4U);

    // One whose answer never comes holds the next ones only for a while.
    HoldReplies("save.php");
    Away(AUTOSAVE_FREQUENCY);
    Wait(60);
    EXPECT_EQ(sent(), 5U);
    Wait(70);
    EXPECT_EQ(sent(), 6U);
    ReleaseReplies("save.php");
    Wait(10);
    EXPECT_EQ(sent(), 6U);
}

}  // namespace
}  // namespace ember
