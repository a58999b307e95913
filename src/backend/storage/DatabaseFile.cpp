#include "backend/storage/DatabaseFile.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "backend/storage/PrivateFiles.h"
#include "backend/storage/SqliteFiles.h"
#include "backend/system/Owned.h"

namespace ember::DatabaseFile {

bool IsDamaged(const std::string& path) {
    SqliteFiles::Install();
    sqlite3* opened = nullptr;
    sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const Owned<sqlite3, sqlite3_close> connection(opened);
    const int result = sqlite3_exec(opened, "SELECT 1 FROM sqlite_master", nullptr, nullptr, nullptr);
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT;
}

std::optional<std::string> MoveAside(const std::string& path) {
    const std::string aside = PrivateFiles::UnusedName(path, "unreadable");
    if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    std::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
    return aside;
}

Copy::Copy(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string folder = fs::temp_directory_path(error) / "ember-hollow-XXXXXX";
    if (error || !mkdtemp(folder.data())) throw std::runtime_error("no room for a copy to read");
    folder_ = folder;
    path_ = folder_ + "/" + fs::path(path).filename().string();
    // Writable, for SQLite to read the log into the copy.
    const auto copy = [&](const std::string& from, const std::string& to) {
        if (!error) fs::copy_file(from, to, error);
        if (!error) fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, error);
    };
    copy(path, path_);
    if (fs::exists(path + "-wal", error)) copy(path + "-wal", path_ + "-wal");
    if (error) {
        fs::remove_all(folder_, error);
        throw std::runtime_error("no room for a copy to read");
    }
}

Copy::~Copy() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace ember::DatabaseFile
