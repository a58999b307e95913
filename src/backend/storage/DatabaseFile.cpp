#include "backend/storage/DatabaseFile.h"

#include <sqlite3.h>

#include <cstdio>

#include "backend/storage/PrivateFiles.h"
#include "backend/system/Owned.h"

namespace ember::DatabaseFile {

bool IsDamaged(const std::string& path) {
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

}  // namespace ember::DatabaseFile
