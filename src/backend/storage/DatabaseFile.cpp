/*
 * Tells whether an SQLite file is damaged, renames such a file aside with its log, and makes
 * private copies in temporary folders. A copy holds an flock on its folder from before the first
 * file goes in until after the folder is removed. RemoveAbandoned tries for the same lock without
 * waiting. The kernel drops a lock when its process ends, however it ends, so getting one means
 * that nobody uses the folder.
 */
#include "backend/storage/DatabaseFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "backend/storage/PrivateFiles.h"
#include "backend/storage/SqliteFiles.h"
#include "backend/system/Owned.h"

namespace ember::DatabaseFile {

bool IsDamaged(const std::string& path) {
    SqliteFiles::Install();
    sqlite3* opened = nullptr;
    sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const Owned<sqlite3, sqlite3_close> connection(opened);
    // Opening reads nothing from the file; only a query makes SQLite look at the header and the
    // schema. Results such as SQLITE_BUSY count as undamaged.
    const int result = sqlite3_exec(opened, "SELECT 1 FROM sqlite_master", nullptr, nullptr, nullptr);
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT;
}

std::optional<std::string> MoveAside(const std::string& path) {
    const std::string aside = PrivateFiles::UnusedName(path, "unreadable");
    if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    // SQLite finds a log by the database's name, so it must follow under the new one. Left behind,
    // it would lie beside the next database made at the old path.
    std::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
    return aside;
}

namespace {

constexpr const char* COPY_PREFIX = "ember-hollow-";

std::string NewCopyFolder() {
    std::error_code error;
    std::string folder = std::filesystem::temp_directory_path(error) / (std::string(COPY_PREFIX) + "XXXXXX");
    // mkdtemp fills in the X's in place and makes the folder with mode 0700.
    if (error || !mkdtemp(folder.data())) throw std::runtime_error("no room for a copy to read");
    return folder;
}

}  // namespace

Copy::Copy(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A start that finds the folder unheld removes it, so it is held before anything is put in it. One that
    // was taken away before it could be held is made again.
    for (int tries = 0; held_ < 0; ++tries) {
        folder_ = NewCopyFolder();
        held_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat status {};
        // A removed folder can still be locked through its open descriptor; only a link count of 0
        // gives it away.
        if (held_ >= 0 && flock(held_, LOCK_EX) == 0 && fstat(held_, &status) == 0 && status.st_nlink > 0)
            break;
        if (held_ >= 0) close(std::exchange(held_, -1));
        if (tries == 2) throw std::runtime_error("no room for a copy to read");
    }
    // Keeps the file's own name, so that the log beside it matches.
    path_ = folder_ + "/" + fs::path(path).filename().string();
    // Writable, for SQLite to read the log into the copy.
    const auto copy = [&](const std::string& from, const std::string& to) {
        if (!error) fs::copy_file(from, to, error);
        if (!error) fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, error);
    };
    copy(path, path_);
    if (fs::exists(path + "-wal", error)) copy(path + "-wal", path_ + "-wal");
    if (error) {
        // No destructor runs after a constructor throws, so the folder and the lock are given up
        // here.
        fs::remove_all(folder_, error);
        close(held_);
        throw std::runtime_error("no room for a copy to read");
    }
}

Copy::~Copy() {
    std::error_code ignored;
    // Removed while still locked, so that no other start takes it for abandoned.
    std::filesystem::remove_all(folder_, ignored);
    close(held_);
}

void Copy::RemoveAbandoned() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path(error), error)) {
        const std::string folder = entry.path();
        struct stat status {};
        if (!entry.path().filename().string().starts_with(COPY_PREFIX) ||
            lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid())
            continue;
        // An flock belongs to the open descriptor, so even a copy held by this same process
        // refuses the lock below.
        const int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (held < 0) continue;
        // Whatever held it has ended.
        if (flock(held, LOCK_EX | LOCK_NB) == 0) fs::remove_all(folder, error);
        close(held);
    }
}

}  // namespace ember::DatabaseFile
