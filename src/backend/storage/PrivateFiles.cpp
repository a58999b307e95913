/*
 * Creates files with mode 0600, replaces content through a draft renamed over the old file, and
 * finds free names by counting up from 1.
 */
#include "backend/storage/PrivateFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace ember::PrivateFiles {
namespace {

int Create(const std::string& path, int flags) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, S_IRUSR | S_IWUSR);
}

}  // namespace

bool Touch(const std::string& path) {
    // Closing a file drops this process's locks on it, so one that exists is left unopened.
    const int file = Create(path, O_EXCL);
    return file < 0 ? errno == EEXIST : close(file) == 0;
}

bool Write(const std::string& path, std::string_view content) {
    const std::string draft = path + ".new";
    const int file = Create(draft, O_TRUNC);
    if (file < 0) return false;
    // A short write counts as failure, and the sync comes before the rename, so the final name
    // never gets content that is not yet stored.
    const bool bWritten =
        write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0;
    close(file);
    return bWritten && std::rename(draft.c_str(), path.c_str()) == 0;
}

std::string UnusedName(const std::string& path, const std::string& label) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = path;
        // The old extension goes last: "device-id", which has none, becomes
        // "device-id.unreadable-1".
        name.replace_extension(label + "-" + std::to_string(number) + name.extension().string());
        std::error_code ignored;
        if (!exists(name, ignored)) return name;
    }
}

}  // namespace ember::PrivateFiles
