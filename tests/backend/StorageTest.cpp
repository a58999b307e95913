/*
 * Checks what the settings database keeps when things go wrong: forked children write to it and
 * are then killed, starved of disk space or stripped of rights, and the parent reopens the same
 * files to see what survived. A child shares the test's folder but not its memory, so it answers
 * through a pipe, by closing it or by sending a short string. In those strings the digits from
 * WaitUntilStored are 1 for a stored flush and 0 for a failed one. Children must be killed before
 * the parent reads, so that their locks are gone and no destructor has tidied up.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <set>

#include "backend/storage/DatabaseFile.h"
#include "backend/storage/HomeFolder.h"
#include "backend/storage/SqliteSettings.h"
#include "support/TempFolder.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A missing file and an empty one both give an empty string.
std::string ContentOf(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

/// Forks a process that runs `child`, which calls the `ready` it is given once the test may go on, and never
/// returns; `pid` is the process's, once it is ready.
void ForkUntilReady(const std::function<void(const std::function<void()>& ready)>& child, pid_t& pid) {
    int readiness[2];
    ASSERT_EQ(pipe(readiness), 0);
    pid = fork();
    if (pid == 0) child([&] { close(readiness[1]); });
    // End of file comes only when no process holds the write end, so the parent has to drop its
    // own copy or the read below would block for good.
    close(readiness[1]);
    char none = 0;
    // No byte is ever sent; a result of 0, end of file, is itself the signal.
    ASSERT_EQ(read(readiness[0], &none, 1), 0);
    close(readiness[0]);
}

/// Forks a process that runs `child`, which calls the `say` it is given once the test may go on, and returns
/// what it said then. `say` never returns, so that the process is killed with all that it holds.
using Say = std::function<void(const std::string& words)>;
std::string ForkUntilSaid(const std::function<void(const Say& say)>& child, pid_t& pid) {
    int said[2];
    EXPECT_EQ(pipe(said), 0);
    pid = fork();
    if (pid == 0) {
        close(said[0]);
        const Say say = [&](const std::string& words) {
            EXPECT_EQ(write(said[1], words.data(), words.size()), std::ssize(words));
            close(said[1]);
            // pause returns after a handled signal, hence the loop. The stack is never unwound, so
            // whatever the child opened stays open until KillNow.
            for (;;) pause();
        };
        // An exception must not climb out of the child into its copy of the test runner. Sent as
        // words, it fails the parent's comparison and shows its message there.
        try {
            child(say);
        } catch (const std::exception& error) {
            say(std::string("threw: ") + error.what());
        }
        // Reached when `child` returns without speaking; it also stops the child from running on
        // into the rest of the test.
        say("");
    }
    close(said[1]);
    std::string words;
    char buffer[256];
    // A pipe may deliver the words in pieces, so they are gathered until the child closes its end.
    for (ssize_t got = 0; (got = read(said[0], buffer, sizeof buffer)) > 0;) words.append(buffer, got);
    close(said[0]);
    return words;
}

// SIGKILL cannot be caught, so no destructor or pending write gets its turn. Waiting for the
// process afterwards ensures that its locks are released before the caller opens the files.
void KillNow(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

/// While it lives, no file can grow beyond a size.
class FullDisk {
public:
    // The signal is ignored before the limit is set, since by default it ends a process that
    // writes beyond the limit. Ignored, it leaves the write to fail with an error.
    explicit FullDisk(rlim_t bytes) : oldHandler_(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Only the soft limit is lowered. With the hard one kept, the destructor can raise it
        // again without special rights.
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // Undone in reverse order, so that the signal is still ignored while the limit holds.
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    sighandler_t oldHandler_;
    rlimit old_{};
};

class Storage : public testing::Test {
protected:
    // Opens and closes the database within the call, so the value is in the file when it returns.
    // The flush is needed, as closing drops changes that were not flushed.
    void Store(const std::string& key, const std::string& value) {
        SqliteSettings settings(path);
        settings.Set(key, value);
        settings.Flush();
    }

    // Must stay above `path`, which is built from it; members are initialised in the order they
    // are declared.
    TempFolder folder;
    std::string path = folder.File("settings.db");
};

TEST_F(Storage, OnlyWhatWasFlushedOutlivesTheRun) {
    // The length is given because a plain literal would end at the zero byte: 24 characters, the
    // zero, 0xff, a space and the two bytes of é make 29.
    const std::string awkward("'; DROP TABLE settings; \0\xff é", 29);
    Store("gone", "1");
    {
        SqliteSettings settings(path);
        settings.Set("awkward", awkward);
        settings.Set("empty", "");
        // nullopt removes a key, whereas the empty string above is a value that must come back as
        // such.
        settings.Set("gone", std::nullopt);
        settings.Flush();
        // Set after the last flush: it can be read at once, but is gone when the file is opened
        // again.
        settings.Set("late", "1");
        EXPECT_EQ(settings.Get("late"), "1");
    }
    const SqliteSettings settings(path);
    EXPECT_EQ(settings.Get("awkward"), awkward);
    EXPECT_EQ(settings.Get("empty"), "");
    EXPECT_EQ(settings.Get("gone"), std::nullopt);
    EXPECT_EQ(settings.Get("late"), std::nullopt);
}

TEST_F(Storage, AFlushIsAllOrNothingUnderKill) {
    constexpr int KEYS = 40;
    for (int round = 0; round < 20; ++round) {
        pid_t writer = 0;
        ASSERT_NO_FATAL_FAILURE(ForkUntilReady(
            [&](const auto& ready) {
                SqliteSettings settings(path);
                for (int pass = 0;; ++pass) {
                    // All 40 keys get the same value in one pass, so a flush stored in part would
                    // leave two keys that differ. In round 2, pass 27 writes "2" and then 3000
                    // times 'b'.
                    const std::string value =
                        std::to_string(round) + std::string(3000, static_cast<char>('a' + pass % 26));
                    for (int key = 0; key < KEYS; ++key) settings.Set(std::to_string(key), value);
                    settings.Flush();
                    if (pass == 0) {
                        // Without this wait the kill could come before anything of this round was
                        // stored, and the check of the prefix below would fail.
                        settings.WaitUntilStored();
                        ready();
                    }
                }
            },
            writer));
        // The delay grows from 0 to 7030 microseconds, so the kills land at different moments of
        // the endless writing.
        usleep(static_cast<useconds_t>(round) * 370);
        KillNow(writer);

        const SqliteSettings settings(path);
        ASSERT_THAT(settings.Get("0"), testing::Optional(testing::StartsWith(std::to_string(round))));
        for (int key = 1; key < KEYS; ++key) ASSERT_EQ(settings.Get(std::to_string(key)), settings.Get("0"));
    }
}

TEST_F(Storage, AFailedFlushIsReportedOnceAndGoesWithTheNext) {
    Store("old", "1");
    Store("gone", "1");
    const std::string big(200'000, 'x');
    const std::string bigger(250'000, 'y');
    testing::internal::CaptureStderr();
    {
        SqliteSettings settings(path);
        {
            const FullDisk full(50'000);
            settings.Set("big", big);
            // Set in the first failing flush and never again. That it is gone at the end shows
            // that a failed flush keeps its changes for later.
            settings.Set("gone", std::nullopt);
            settings.Flush();
            settings.WaitUntilStored();
            // Fails too, and holds a newer value than the first.
            settings.Set("big", bigger);
            settings.Flush();
            settings.WaitUntilStored();
            // Nothing was set since the last flush, yet the earlier changes still wait. This third
            // failure must not add another line to the report.
            settings.Flush();
            settings.WaitUntilStored();
        }
        // Reads give the newest value even though no flush has stored it.
        EXPECT_EQ(settings.Get("big"), bigger);
        // The limit is lifted by now, so this flush carries everything that failed before, and
        // closing the settings waits for it.
        settings.Flush();
    }
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, HasSubstr("cannot save"));
    EXPECT_EQ(std::ranges::count(report, '\n'), 1);
    const SqliteSettings settings(path);
    // The older value of 200,000 characters must not win over the newer one when both failed.
    EXPECT_EQ(settings.Get("big"), bigger);
    EXPECT_EQ(settings.Get("gone"), std::nullopt);
    EXPECT_EQ(settings.Get("old"), "1");
}

/// Every key in the file, read apart from the game.
std::map<std::string, std::string> OnTheDisk(const std::string& path) {
    std::map<std::string, std::string> values;
    const SqliteSettings settings(path);
    // Only these keys are looked up. One that is absent gets no entry, so comparing the maps also
    // proves that a removed key stayed away.
    for (const char* key : {"w", "x", "y", "z", "v"}) {
        if (const auto value = settings.Get(key)) values[key] = *value;
    }
    return values;
}

TEST_F(Storage, AFlushDuringAFailedCommitWaitsForItAndARemovalStaysRemoved) {
    Store("w", "0");
    using Values = std::map<std::string, std::string>;
    const struct {
        bool bThirdFlush;
        Values onTheDisk;
    } cases[] = {
        // The second flush alone would leave w as it was, beside its own changes.
        {false, {{"w", "0"}}},
        // Once the disk takes them, the two go with the third; x was removed by the second.
        {true, {{"w", "1"}, {"y", "2"}, {"z", "2"}, {"v", "3"}}},
    };
    for (const auto& [bThirdFlush, onTheDisk] : cases) {
        SCOPED_TRACE(bThirdFlush);
        pid_t game = 0;
        const std::string said = ForkUntilSaid(
            [&](const Say& say) {
                SqliteSettings settings(path);
                std::promise<void> committing;
                std::promise<void> flushed;
                int commits = 0;
                // Called at each commit, on a thread other than the one that flushes. The first
                // call reports that the commit has begun, blocks until the second flush has been
                // made, and then fails.
                settings.SetTrouble([&] {
                    // Later commits go through. A promise can be fulfilled only once, so they must
                    // not reach the lines below.
                    if (++commits > 1) return;
                    committing.set_value();
                    flushed.get_future().wait();
                    throw std::runtime_error("database or disk is full");
                });
                settings.Set("w", "1");
                settings.Set("x", "1");
                settings.Set("y", "1");
                settings.Flush();
                // From here on the first commit is under way, so the changes below cannot slip
                // into it.
                committing.get_future().wait();
                // Merged with the failed w=1, x=1, y=1, this flush leaves w=1, y=2, z=2 and x
                // removed. The third flush adds v=3 and stores them together.
                settings.Set("x", std::nullopt);
                settings.Set("y", "2");
                settings.Set("z", "2");
                settings.Flush();
                // Has to come before WaitUntilStored, which would otherwise wait for a commit that
                // is itself waiting for this.
                flushed.set_value();
                std::string stored = std::to_string(settings.WaitUntilStored());
                if (bThirdFlush) {
                    settings.Set("v", "3");
                    settings.Flush();
                    stored += std::to_string(settings.WaitUntilStored());
                }
                say(stored);
            },
            game);
        // The settings are never closed in order, so nothing beyond what was said can still reach
        // the file.
        KillNow(game);
        EXPECT_EQ(said, bThirdFlush ? "01" : "0");
        EXPECT_EQ(OnTheDisk(path), onTheDisk);
    }
}

/// One kind of trouble with the disk, in a process of its own, which `Make` puts in it before the settings
/// are opened or `MakeLater` after, and `Mend` takes away.
struct DiskTrouble {
    const char* name;
    // Runs in the parent before the fork, with the rights of the test itself. A function left
    // empty is skipped.
    std::function<void(const TempFolder& folder)> prepare;
    /// False when this machine cannot make it.
    std::function<bool(const TempFolder& folder)> make;
    std::function<void(SqliteSettings& settings)> makeLater;
    // Runs in the same child that made the trouble, since limits, user ids and mounts of its own
    // namespace belong to that process.
    std::function<void(const TempFolder& folder)> mend;
    /// What the player is told while it lasts.
    SaveTrouble trouble = SaveTrouble::ReadOnly;
};

constexpr uid_t NOBODY = 65534;

/// Writes with another user's rights, and can take its own back.
void BecomeNobody(const TempFolder&) {
    // The group goes first, because the process loses the right to change it along with its user.
    // The saved ids stay 0 as the way back.
    EXPECT_EQ(setresgid(NOBODY, NOBODY, 0), 0);
    EXPECT_EQ(setresuid(NOBODY, NOBODY, 0), 0);
}
void BecomeRootAgain(const TempFolder&) {
    // Allowed because 0 was kept as the saved user id.
    EXPECT_EQ(setresuid(0, 0, 0), 0);
    EXPECT_EQ(setresgid(0, 0, 0), 0);
}
void GiveToNobody(const std::string& path) {
    EXPECT_EQ(chown(path.c_str(), NOBODY, NOBODY), 0);
}
/// As the game leaves it when it ends in order: without a log, which the folder would have to take.
void CloseInOrder(const TempFolder& folder) {
    // Destroyed at once. Closing the last connection folds SQLite's log into the database and
    // removes it; where there is no database yet, this makes one.
    const SqliteSettings settings(folder.File("settings.db"));
}
void GiveAllToNobody(const TempFolder& folder) {
    // The folder is given away as well, since creating or deleting a file takes rights to the
    // folder and not to the file.
    GiveToNobody(folder.Path());
    for (const auto& file : fs::directory_iterator(folder.Path())) GiveToNobody(file.path());
}

/// Only in a mount namespace of the process's own, so that no one else sees the folder read-only.
bool MountReadOnly(const TempFolder& folder) {
    const char* const path = folder.Path().c_str();
    // The mounts are made private so that nothing spreads to other namespaces. The folder is then
    // bound onto itself to become a mount point, and a second call makes that read-only, as the
    // first bind does not apply the flag. The first step that fails ends the chain with false.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(path, path, nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

void LimitFiles(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The hard limit stays, which is what lets UnlimitFiles raise the soft one again.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}
void UnlimitFiles(const TempFolder&) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Each entry names just what it needs; without a `trouble` it expects ReadOnly. Where `make` is a
// lambda, the comma runs the change and then yields true.
const DiskTrouble DISK_TROUBLES[] = {
    {.name = "a full disk",
     .makeLater =
         [](SqliteSettings& settings) {
             // Makes the commit fail without touching the disk. There is no `mend`, as the test
             // itself clears this hook.
             settings.SetTrouble([] { throw std::runtime_error("database or disk is full"); });
         },
     .trouble = SaveTrouble::DiskFull},
    {.name = "a disk full at the start",
     .make = [](const TempFolder&) { return LimitFiles(4096), true; },
     .mend = UnlimitFiles,
     .trouble = SaveTrouble::DiskFull},
    {.name = "a limit on the size of files",
     .makeLater = [](SqliteSettings&) { LimitFiles(50'000); },
     .mend = UnlimitFiles,
     .trouble = SaveTrouble::DiskFull},
    {.name = "a file that can be read but not written",
     .prepare =
         [](const TempFolder& folder) {
             GiveAllToNobody(folder);
             // Comes after everything was given away, to take these two back: the child may read
             // them as one of the others but not write, while the folder stays its own. The log
             // exists because the game before was killed.
             for (const std::string file : {"settings.db", "settings.db-wal"}) {
                 EXPECT_EQ(chown(folder.File(file).c_str(), 0, 0), 0);
                 fs::permissions(folder.File(file), fs::perms::owner_read | fs::perms::others_read);
             }
         },
     .make = [](const TempFolder& folder) { return BecomeNobody(folder), true; },
     .mend = BecomeRootAgain},
    {.name = "a folder that can be read but not written",
     .prepare =
         [](const TempFolder& folder) {
             CloseInOrder(folder);
             GiveAllToNobody(folder);
             // The owner can still list the folder and open its files, but cannot create or delete
             // any. The files themselves remain writable.
             fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
         },
     .make = [](const TempFolder& folder) { return BecomeNobody(folder), true; },
     .mend = BecomeRootAgain},
    {.name = "a folder that can be read but not written, and has no lock file",
     .prepare =
         [](const TempFolder& folder) {
             CloseInOrder(folder);
             // The killed game left this file behind. Without it the next game would have to
             // create one in a folder that takes no new files.
             fs::remove(folder.File("lock"));
             GiveAllToNobody(folder);
             fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
         },
     .make = [](const TempFolder& folder) { return BecomeNobody(folder), true; },
     .mend = BecomeRootAgain},
    {.name = "a read-only mount",
     .make = MountReadOnly,
     .mend =
         [](const TempFolder& folder) {
             const char* const path = folder.Path().c_str();
             // The same remount without MS_RDONLY makes the folder writable again.
             EXPECT_EQ(mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND, nullptr), 0);
         }},
};

TEST(DiskTroubles, NothingIsLostOrSplitAndSavingIsTriedAgain) {
    const std::string big(200'000, 'b');
    for (const DiskTrouble& trouble : DISK_TROUBLES) {
        SCOPED_TRACE(trouble.name);
        // Once with the trouble lasting until the kill and once with it taken away, each time in a
        // new folder.
        for (const bool bMended : {false, true}) {
            const TempFolder folder;
            const std::string path = folder.File("settings.db");
            // A game killed before, whose last flush is still in the log.
            pid_t game = 0;
            // What it says is of no use here; it only has to be killed with its log in place.
            ForkUntilSaid(
                [&](const Say& say) {
                    const HomeFolder home(folder.Path());
                    SqliteSettings settings(path);
                    settings.Set("kept", "1");
                    settings.Flush();
                    settings.WaitUntilStored();
                    settings.Set("changed", "1");
                    settings.Flush();
                    settings.WaitUntilStored();
                    say("");
                },
                game);
            KillNow(game);
            // Makes sure of the starting point: with an empty log, no flush would be left to
            // recover.
            ASSERT_GT(fs::file_size(path + "-wal"), 0U);
            if (trouble.prepare) trouble.prepare(folder);
            // Beside the folder and not in it, because the folder may refuse new files.
            const std::string report = folder.Path() + ".report";
            const std::string said = ForkUntilSaid(
                [&](const Say& say) {
                    // Opened before the trouble is made, while the process still has its rights;
                    // the descriptor stays usable afterwards.
                    const int reports = open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
                    dup2(reports, STDERR_FILENO);
                    // `say` does not return, so nothing below runs without the trouble.
                    if (trouble.make && !trouble.make(folder)) say("cannot be made here");
                    HomeFolder home(folder.Path());
                    SqliteSettings settings(path, home.Gate());
                    // The value "1" opens the answer. Two failed flushes make it "100", and the
                    // one after mending "1001"; any text after that tells of a wrong Trouble.
                    std::string words = settings.Get("changed").value_or("none");
                    if (trouble.makeLater) trouble.makeLater(settings);
                    settings.Set("changed", "2");
                    // Goes in one flush with "changed", so the file must later show both or
                    // neither.
                    settings.Set("big", big);
                    settings.Flush();
                    words += std::to_string(settings.WaitUntilStored());
                    settings.Set("added", "3");
                    settings.Flush();
                    words += std::to_string(settings.WaitUntilStored());
                    words += settings.Trouble() == trouble.trouble ? "" : " told otherwise";
                    if (bMended) {
                        if (trouble.mend) trouble.mend(folder);
                        settings.SetTrouble(nullptr);
                        // Nothing new is set, so this stores the changes of both failed flushes.
                        settings.Flush();
                        words += std::to_string(settings.WaitUntilStored());
                        words += settings.Trouble() == SaveTrouble::None ? "" : " still told";
                    }
                    say(words);
                },
                game);
            KillNow(game);
            if (said == "cannot be made here") {
                std::cout << trouble.name << " " << said << "\n";
                // Leaves only the inner loop; the next kind of trouble is still tried.
                break;
            }
            // Gives back the rights that `prepare` may have taken, before the database is opened
            // here.
            fs::permissions(folder.Path(), fs::perms::owner_all);
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);

            // Read as it was, saved as it was told, or not at all.
            EXPECT_EQ(said, bMended ? "1001" : "100");
            const SqliteSettings settings(path);
            EXPECT_EQ(settings.Get("kept"), "1");
            EXPECT_EQ(settings.Get("changed"), bMended ? "2" : "1");
            // Compared first, so that a failure does not print 200,000 characters.
            EXPECT_EQ(settings.Get("big") == big, bMended);
            EXPECT_EQ(settings.Get("added"), bMended ? std::optional<std::string>("3") : std::nullopt);
            // A file that cannot be written must not be taken for a damaged one and moved aside.
            for (const auto& file : fs::directory_iterator(folder.Path()))
                EXPECT_THAT(file.path().filename().string(), testing::Not(HasSubstr("unreadable")));
            const std::string reported = ContentOf(report);
            // One line about saving is allowed, and one more if the lock failed too: the
            // comparison counts as 1, so two lines give 2 - 1 = 1.
            EXPECT_EQ(std::ranges::count(reported, '\n') - (reported.find("cannot lock") != reported.npos), 1)
                << reported;
            EXPECT_THAT(reported, HasSubstr("cannot save to " + path));
            fs::remove(report);
        }
    }
}

TEST_F(Storage, FlushesReachTheFileInOrderAndAllOfThemBeforeItCloses) {
    std::map<std::string, std::string> expected;
    {
        SqliteSettings settings(path);
        for (int flush = 0; flush < 300; ++flush) {
            // A key is set and removed in turn, each time from another flush.
            const std::string key = std::to_string(flush % 7);
            // As 3 and 7 share no factor, every key is both set and removed over time: key 0 is
            // removed at flush 0, set at 7 and 14, and removed at 21.
            if (flush % 3 == 0) {
                settings.Set(key, std::nullopt);
                expected.erase(key);
            } else {
                settings.Set(key, std::to_string(flush));
                expected[key] = std::to_string(flush);
            }
            settings.Set("last", std::to_string(flush));
            expected["last"] = std::to_string(flush);
            // Not waited for, so flushes may pile up, and closing has to write those that remain.
            settings.Flush();
        }
    }
    const SqliteSettings settings(path);
    // The last seven flushes decide. Flushes 294 and 297 removed keys 0 and 3, while key 5 holds
    // "299".
    for (int key = 0; key < 7; ++key) {
        const auto found = expected.find(std::to_string(key));
        EXPECT_EQ(settings.Get(std::to_string(key)),
                  found == expected.end() ? std::nullopt : std::optional(found->second))
            << key;
    }
    EXPECT_EQ(settings.Get("last"), "299");
}

TEST_F(Storage, WhatWasWaitedForOutlivesAKill) {
    const std::string value(100'000, 'w');
    for (int round = 0; round < 5; ++round) {
        pid_t game = 0;
        ASSERT_NO_FATAL_FAILURE(ForkUntilReady(
            [&](const auto& ready) {
                SqliteSettings settings(path);
                for (int key = 0; key < 20; ++key)
                    settings.Set(std::to_string(key), std::to_string(round) + value);
                // All 20 keys go in one flush of about two million characters, so the wait has
                // real work to cover.
                settings.Flush();
                settings.WaitUntilStored();
                ready();
                // Perhaps stored, perhaps not.
                settings.Set("0", "later");
                settings.Flush();
                pause();
            },
            game));
        KillNow(game);

        const SqliteSettings settings(path);
        // Key 0 is left out, since the flush after `ready` may or may not have replaced it. The
        // round number in front tells these values from those of the round before.
        for (int key = 1; key < 20; ++key) {
            ASSERT_TRUE(settings.Get(std::to_string(key)) == std::to_string(round) + value) << key;
        }
    }
}

TEST_F(Storage, UnreadableFilesAreMovedAsideUntouched) {
    Store("big", std::string(50'000, 'x'));
    // One file that was never a database, and a real one cut off after 9000 bytes, whose beginning
    // still looks right. Both are built before the loop overwrites the file.
    const std::string damaged[] = {"This is not a database, whatever its name says.",
                                   ContentOf(path).substr(0, 9000)};
    for (const std::string& content : damaged) {
        // The stream is closed at the end of this statement, so the content is on its way to the
        // file before it is opened as a database.
        std::ofstream(path) << content;
        Store("fresh", "1");
        EXPECT_EQ(SqliteSettings(path).Get("fresh"), "1");
    }
    EXPECT_EQ(ContentOf(folder.File("settings.unreadable-1.db")), damaged[0]);
    // The number counts up, so the second damaged file does not replace the first.
    EXPECT_EQ(ContentOf(folder.File("settings.unreadable-2.db")), damaged[1]);
}

TEST_F(Storage, ACopyHoldsWhatWasFlushedAndAllFilesArePrivate) {
    const HomeFolder home(folder.Path());
    Store("food", "damaged");
    SqliteSettings settings(path);
    // Taken before the new value is flushed, so the first copy holds "damaged" and the second "0".
    settings.KeepCopy();
    settings.Set("food", "0");
    settings.Flush();
    settings.KeepCopy();
    EXPECT_EQ(SqliteSettings(folder.File("settings.copy-1.db")).Get("food"), "damaged");
    EXPECT_EQ(SqliteSettings(folder.File("settings.copy-2.db")).Get("food"), "0");
    // Covers whatever lies in the folder while the settings are open, copies included.
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
}

TEST(TwoGames, OnAFolderWithoutALockFileOnlyTheFirstToWriteOnceItCanEverWrites) {
    const TempFolder folder;
    const std::string path = folder.File("settings.db");
    // Creates the database without any HomeFolder, so no lock file comes with it.
    CloseInOrder(folder);
    GiveAllToNobody(folder);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    pid_t games = 0;
    const std::string said = ForkUntilSaid(
        [&](const Say& say) {
            BecomeNobody(folder);
            // Optional, so that the first home can be given up while the second lives on.
            std::optional<HomeFolder> firstHome;
            firstHome.emplace(folder.Path());
            HomeFolder secondHome(folder.Path());
            std::string words;
            {
                SqliteSettings first(path, firstHome->Gate());
                SqliteSettings second(path, secondHome.Gate());
                // Adds two digits: whether the value was stored, and the trouble told afterwards.
                const auto save = [&](SqliteSettings& settings, const std::string& value) {
                    settings.Set("who", value);
                    settings.Flush();
                    words += std::to_string(settings.WaitUntilStored());
                    words += std::to_string(static_cast<int>(settings.Trouble()));
                };
                save(first, "first");
                save(second, "second");
                // The child owns the folder, so it may open it up even with its lowered rights.
                fs::permissions(folder.Path(), fs::perms::owner_all);
                save(first, "first");
                save(second, "second");
            }
            // Once the first has gone, the second still stays as it was.
            firstHome.reset();
            // Opened anew, but with the gate of the home that was refused before, so it still
            // stores nothing.
            SqliteSettings second(path, secondHome.Gate());
            second.Set("who", "second");
            second.Flush();
            words += std::to_string(second.WaitUntilStored());
            say(words);
        },
        games);
    KillNow(games);
    const auto readOnly = std::to_string(static_cast<int>(SaveTrouble::ReadOnly));
    const auto taken = std::to_string(static_cast<int>(SaveTrouble::TakenByAnother));
    // Both fail as read-only, then the first stores without trouble ("10"), the second is told
    // that the folder is taken, and its last try gives the closing "0".
    EXPECT_EQ(said, "0" + readOnly + "0" + readOnly + "10" + "0" + taken + "0");
    EXPECT_EQ(SqliteSettings(path).Get("who"), "first");
}

TEST_F(Storage, AStartRemovesThePrivateCopiesOfGamesThatHaveEndedAndNoOthers) {
    Store("food", "1");
    const TempFolder temporary;
    // Points the temporary folder at one of the test's own until the end of the test; forked
    // children inherit the setting.
    const struct TemporaryFolder {
        explicit TemporaryFolder(const std::string& path) { setenv("TMPDIR", path.c_str(), 1); }
        ~TemporaryFolder() { setenv("TMPDIR", old.c_str(), 1); }
        // Initialised before the constructor's body runs, so it holds the folder from before the
        // change.
        const std::string old = fs::temp_directory_path();
    } inTemporary(temporary.Path());
    const auto copies = [&] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(temporary.Path())) names.insert(entry.path());
        return names;
    };
    // Two games killed while they read their copies, and one still reading.
    pid_t games[3] = {};
    std::set<std::string> made[3];
    for (int game = 0; game < 3; ++game) {
        // What is there now, so that the difference afterwards is the one entry this game made.
        const auto before = copies();
        ForkUntilSaid(
            [&](const Say& say) {
                const DatabaseFile::Copy copy(path);
                say(copy.Path());
            },
            games[game]);
        std::ranges::set_difference(copies(), before, std::inserter(made[game], made[game].end()));
        ASSERT_EQ(made[game].size(), 1U);
        // The third stays alive, so its copy counts as in use.
        if (game < 2) KillNow(games[game]);
    }
    // Another user's, and a file of the same name.
    const std::string others = temporary.File("ember-hollow-others");
    fs::create_directory(others);
    GiveToNobody(others);
    std::ofstream(temporary.File("ember-hollow-file")) << "x";

    { const HomeFolder home(folder.Path()); }
    EXPECT_EQ(copies(),
              (std::set<std::string>{*made[2].begin(), others, temporary.File("ember-hollow-file")}));
    // Its content has to survive as well, not just the folder.
    EXPECT_TRUE(fs::exists(*made[2].begin() + "/settings.db"));
    // With its reader dead, the next start removes this copy too.
    KillNow(games[2]);
    { const HomeFolder home(folder.Path()); }
    EXPECT_EQ(copies(), (std::set<std::string>{others, temporary.File("ember-hollow-file")}));
}

TEST_F(Storage, AHomeHasOneGameAtATimeAndKeepsItsIdentifier) {
    // Neither level of this path exists yet, so the home has to create both.
    const std::string place = folder.File("new/home");
    std::string identifier;
    {
        const HomeFolder home(place);
        identifier = home.DeviceIdentifier();
        // Refused even within one process, while the first home is alive.
        EXPECT_THAT([&] { HomeFolder second(place); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The first home has ended, so this one may open, and it must find the identifier stored
    // there.
    EXPECT_EQ(HomeFolder(place).DeviceIdentifier(), identifier);
    EXPECT_NE(HomeFolder(folder.File("other")).DeviceIdentifier(), identifier);
}

}  // namespace
}  // namespace ember
