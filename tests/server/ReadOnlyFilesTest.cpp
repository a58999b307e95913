#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "backend/storage/DatabaseFile.h"
#include "backend/storage/SqliteSettings.h"
#include "server/ServerTest.h"

namespace ember::server {
namespace {

namespace fs = std::filesystem;

constexpr uid_t NOBODY = 65534;

/// Runs `work` in a process of its own with another user's rights (root can write anything), and returns what
/// it said.
std::string AsNobody(const std::function<std::string()>& work) {
    int said[2];
    EXPECT_EQ(pipe(said), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(said[0]);
        std::string words = setresgid(NOBODY, NOBODY, NOBODY) == 0 && setresuid(NOBODY, NOBODY, NOBODY) == 0
                                ? ""
                                : "cannot become nobody";
        try {
            if (words.empty()) words = work();
        } catch (const std::exception& error) {
            words = std::string("threw: ") + error.what();
        }
        EXPECT_EQ(write(said[1], words.data(), words.size()), std::ssize(words));
        _exit(0);
    }
    close(said[1]);
    std::string words;
    char buffer[256];
    for (ssize_t got = 0; (got = read(said[0], buffer, sizeof buffer)) > 0;) words.append(buffer, got);
    close(said[0]);
    waitpid(child, nullptr, 0);
    return words;
}

void SetMode(const std::string& path, fs::perms mode) {
    fs::permissions(path, mode);
}

// A database of mode 0400 in a folder that can be written: SQLite makes its log and the log's index beside it
// with the same mode, so that once it was made writable again, every later start was refused ("attempt to
// write a readonly database").
TEST(ReadOnlyFiles, OpenedWhereTheFolderCanBeWrittenLeaveNothingThatKeepsALaterStartFromWriting) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to play the files as another user's";
    const TempFolder folder;
    ASSERT_EQ(chown(folder.Path().c_str(), NOBODY, NOBODY), 0);
    const std::string server = folder.File("server.db");
    const std::string settings = folder.File("settings.db");
    const ManualClock clock(DateTime{2026, 3, 15, 12}.ToSeconds());
    const auto devices = [&](GameServer& game) {
        return Client([&](const auto& endpoint, const auto& query) { return game.Handle(endpoint, query); },
                      "ann");
    };
    const auto store = [&](const std::string& value) {
        SqliteSettings saved(settings);
        saved.Set("k", value);
        saved.Flush();
        return std::to_string(saved.WaitUntilStored());
    };
    const std::string backup = R"({"f":"1"})";

    ASSERT_EQ(AsNobody([&] {
                  GameServer game(server, clock, 1);
                  return devices(game).Error("save.php", {{"d", backup}}) + store("1");
              }),
              "1");
    SetMode(server, fs::perms::owner_read);
    SetMode(settings, fs::perms::owner_read);

    // As the built-in server starts on them: the file is looked at, then opened, or else read from a copy.
    EXPECT_EQ(AsNobody([&] {
                  DatabaseFile::IsDamaged(server);
                  std::optional<DatabaseFile::Copy> copy;
                  std::unique_ptr<GameServer> game;
                  try {
                      game = std::make_unique<GameServer>(server, clock, 1);
                  } catch (const std::runtime_error&) {
                      game = std::make_unique<GameServer>("file:" + copy.emplace(server).Path() + "?mode=ro",
                                                          clock, 1);
                  }
                  return devices(*game).Send("load.php").body + store("2");
              }),
              backup + "0");
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        if (file.path() == server || file.path() == settings) continue;
        EXPECT_NE(file.status().permissions() & fs::perms::owner_write, fs::perms::none) << file.path();
    }

    SetMode(server, fs::perms::owner_read | fs::perms::owner_write);
    SetMode(settings, fs::perms::owner_read | fs::perms::owner_write);
    // As the game left them before, which a start mends.
    for (const std::string& file : {server + "-wal", server + "-shm"}) SetMode(file, fs::perms::owner_read);
    EXPECT_EQ(AsNobody([&] {
                  DatabaseFile::IsDamaged(server);
                  GameServer game(server, clock, 1);
                  return devices(game).Error("save.php", {{"d", R"({"f":"2"})"}}) + store("3");
              }),
              "1");
    EXPECT_EQ(SqliteSettings(settings).Get("k"), "3");
}

/// A server that answers from a database it cannot write, as the built-in server does on a read-only disk.
class ReadOnlyServer : public ServerOnDiskTest {
protected:
    void ReadOnly() { server.emplace("file:" + path + "?mode=ro", clock, 7); }
};

// A season ends every week, and its rank rewards fell due at the first request of each of its players: a
// server that could not pay them refused everything, the cloud save included.
TEST_F(ReadOnlyServer, AnswersWhatChangesNothingAndPaysWhatFellDueOnceItCanWrite) {
    Client ann = Device("ann");
    SetDate(3, 12);
    ann.JoinSeason("Annie");
    ASSERT_EQ(ann.Error("save.php", {{"d", R"({"f":"1"})"}}), "");
    SetDate(3, 19);  // the season has ended, and a new day has begun
    ReadOnly();

    const auto season = ann.EventID("pvp");
    const auto gather = ann.EventID("ge");
    const std::pair<const char*, Url::Parameters> reads[] = {
        {"ping.php", {}},
        {"load.php", {}},
        {"pvp_status.php", {}},
        {"ge_status.php", {}},
        {"pvp_ranks.php", {season}},
        {"ge_ranks.php", {gather}},
        {"pvp_rewards.php", {season}},
        {"hero_xp.php", {}},
        {"unclaimed.php", {{"c", "view"}}},
        {"friends_list.php", {}},
        {"hero_for_hire.php", {{"c", "view"}}},
    };
    for (const auto& [endpoint, parameters] : reads) {
        const Reply reply = ann.Send(endpoint, parameters);
        EXPECT_EQ(reply.status, HTTP_OK) << endpoint;
        EXPECT_THAT(reply.body, testing::Not(testing::HasSubstr("trouble"))) << endpoint;
    }
    EXPECT_EQ(ann.Send("load.php").body, R"({"f":"1"})");
    EXPECT_THAT(ann.Inbox("rank"), testing::IsEmpty()) << "waits";
    EXPECT_EQ(ann.Inbox("Daily reward").size(), 1U) << "waits";

    const std::pair<const char*, Url::Parameters> changes[] = {
        {"save.php", {{"d", R"({"f":"2"})"}}},
        {"pvp_join.php", {season, {"u", "Annie"}, {"d", ann.team}, {"vt", "26"}}},
        {"fp_collect.php", {{"c", "buy"}}},
    };
    for (const auto& [endpoint, parameters] : changes) {
        const Reply reply = ann.Send(endpoint, parameters);
        EXPECT_EQ(reply.status, HTTP_OK) << endpoint;
        EXPECT_EQ(Json::ParseObject(reply.body)["error"].Text(),
                  "The server cannot store anything right now. Please try again later.")
            << endpoint;
    }
    EXPECT_EQ(ann.Send("load.php").body, R"({"f":"1"})");

    Restart();
    ann.Ask("ping.php");
    ann.Ask("pvp_status.php");
    const auto paid = ann.Inbox("rank");
    EXPECT_THAT(paid, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(ann.Inbox("Daily reward").size(), 2U);
    Restart();
    ann.Ask("pvp_status.php");
    EXPECT_EQ(ann.Inbox("rank"), paid) << "once";
    EXPECT_EQ(ann.Inbox("Daily reward").size(), 2U) << "once";
}

}  // namespace
}  // namespace ember::server
