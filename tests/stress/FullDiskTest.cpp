#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/net/CurlClient.h"
#include "server/ServerTest.h"
#include "stress/DriveProcess.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace ember::stress {
namespace {

namespace fs = std::filesystem;
using testing::StartsWith;

/// A small ext4 disk of its own, mounted through a loop device where only this process and its children see
/// it.
class LoopDisk {
public:
    /// Empty when it could not be made here, else why.
    std::string Make(const TempFolder& folder, int blockSize) {
        const std::string image = folder.File("disk.img");
        mountPoint_ = folder.File("disk");
        fs::create_directory(mountPoint_);
        constexpr off_t SIZE = 20 << 20;
        const int file = open(image.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        const bool bMade = ftruncate(file, SIZE) == 0;
        close(file);
        if (!bMade) return "no room for a disk image";
        const std::string format =
            "mkfs.ext4 -q -F -m 0 -b " + std::to_string(blockSize) + " " + image + " >/dev/null 2>&1";
        if (std::system(format.c_str()) != 0) return "mkfs.ext4 cannot make a disk here";
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return "no mount namespace of the test's own";
        if (std::system(("mount -o loop " + image + " " + mountPoint_ + " 2>/dev/null").c_str()) != 0)
            return "cannot mount a loop device";
        bMounted_ = true;
        return "";
    }
    ~LoopDisk() {
        if (bMounted_) umount2(mountPoint_.c_str(), MNT_DETACH);
    }

    std::string File(const std::string& name) const { return mountPoint_ + "/" + name; }

    /// Takes every block that is left, to the last.
    void Fill() const {
        const int file = open(File("filling").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::vector<char> chunk(1 << 16);
        while (write(file, chunk.data(), chunk.size()) > 0) {
        }
        while (write(file, chunk.data(), 1) > 0) {
        }
        fsync(file);
        close(file);
        struct statvfs room {};
        statvfs(mountPoint_.c_str(), &room);
        EXPECT_EQ(room.f_bavail, 0U);
    }

private:
    std::string mountPoint_;
    bool bMounted_ = false;
};

server::Client Connect(CurlClient& http, const ServerProcess& process) {
    const auto transport = [&http, base = process.baseUrl](const auto& endpoint, const auto& query) {
        server::Reply reply;
        http.Get(base + "/" + endpoint + "?" + query, [&](const HttpResponse& response) {
            reply = {response.status, response.body};
        });
        http.WaitForReplies();
        http.Poll();
        return reply;
    };
    return {transport, "ann"};
}

/// Whatever the size of its blocks: on a disk of 1 or 2 KiB blocks SQLite's index of a log once had holes
/// that a full disk could not fill, and every start ended with SIGBUS.
class FullDisk : public testing::TestWithParam<int> {};

TEST_P(FullDisk, TheGameAndTheServerStartAndPlayOnADiskFullToItsLastBlock) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to mount a disk image of its own";
    const TempFolder folder;
    LoopDisk disk;
    if (const std::string why = disk.Make(folder, GetParam()); !why.empty()) GTEST_SKIP() << why;
    const std::string home = disk.File("home");
    fs::create_directory(home);
    const std::vector<std::string> game = {"--home", home, "--now", "2026-03-15T12:00:00", "--seed", "3"};
    const std::string backup = Json::Object().Set("f", "12").Set("sd0", std::string(3000, 'a')).ToString();

    // Both killed amid their work, with their logs and the logs' indexes left beside their databases.
    {
        DriveProcess killed(game);
        for (const char* command : {"sample late", "start", "wait 20"}) {
            killed.Send(command);
            ASSERT_THAT(killed.Receive(), StartsWith(R"({"ok":true)")) << command;
        }
    }
    CurlClient http;
    {
        ServerProcess killed(disk.File("server.db"));
        const server::Client ann = Connect(http, killed);
        for (int i = 0; i < 30; ++i) ASSERT_EQ(ann.Error("save.php", {{"d", backup}}), "");
    }
    for (const char* file : {"home/server.db-shm", "home/server.db-wal", "server.db-shm", "server.db-wal"})
        ASSERT_TRUE(fs::exists(disk.File(file))) << file;
    disk.Fill();

    // The player is told once that the disk is full, and plays on.
    DriveProcess restarted(game);
    const std::vector<const char*> play = {
        "start",         "wait 5", "wait 1", "tap THE DISK IS FULL", "tap popupContainer/OnClose",
        "tap OnRoomTap", "wait 5", "get f"};
    for (const char* command : play) restarted.Send(command);
    for (const char* command : play) EXPECT_THAT(restarted.Receive(), StartsWith(R"({"ok":true)")) << command;
    EXPECT_TRUE(restarted.Kill()) << "it had ended by itself";

    ServerProcess server(disk.File("server.db"));
    ASSERT_THAT(server.baseUrl, StartsWith("http://")) << "it did not start";
    const server::Client ann = Connect(http, server);
    EXPECT_EQ(ann.Error("ping.php"), "");
    EXPECT_EQ(ann.Send("load.php").body, backup);
    const int status = server.Stop(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

INSTANTIATE_TEST_SUITE_P(OfBlocks, FullDisk, testing::Values(1024, 2048, 4096));

}  // namespace
}  // namespace ember::stress
