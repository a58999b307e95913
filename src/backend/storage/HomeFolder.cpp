#include "backend/storage/HomeFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "backend/storage/DatabaseFile.h"
#include "backend/storage/PrivateFiles.h"
#include "backend/system/RandomHex.h"
#include "backend/system/Report.h"

namespace ember {
namespace {

constexpr const char* IDENTIFIER_FILE = "device-id";
constexpr int IDENTIFIER_DIGITS = 32;

std::string AbsolutePathIn(const char* variable) {
    const char* const value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

}  // namespace

std::string HomeFolder::DefaultPath() {
    if (const auto data = AbsolutePathIn("XDG_DATA_HOME"); !data.empty()) return data + "/ember-hollow";
    if (const auto home = AbsolutePathIn("HOME"); !home.empty()) return home + "/.local/share/ember-hollow";
    throw std::runtime_error("there is no home folder to keep the game in: name one with --home");
}

HomeFolder::HomeFolder(const std::string& path) : path_(std::filesystem::absolute(path)) {
    std::error_code error;
    if (std::filesystem::create_directories(path_, error)) {
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, error);
    }
    if (error) throw std::runtime_error("cannot make the folder " + path_ + ": " + error.message());
    Lock();
    DatabaseFile::Copy::RemoveAbandoned();
    LoadDeviceIdentifier();
}

HomeFolder::~HomeFolder() {
    // The disk that was full at the start may have taken the game's save since.
    if (!bIdentifierKept_) KeepDeviceIdentifier();
    if (lock_ >= 0) close(lock_);
}

void HomeFolder::Lock() {
    const std::string file = File("lock");
    lock_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // In a folder that cannot be written, a lock file that is there can still be taken; without one, the game
    // plays on what it reads all the same.
    if (lock_ < 0) lock_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock_ < 0) {
        Report("cannot lock the folder " + path_ + " (" + std::strerror(errno) + ")");
        return;
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw std::runtime_error("another copy of the game is already running on " + path_);
    }
}

void HomeFolder::LoadDeviceIdentifier() {
    const std::string file = File(IDENTIFIER_FILE);
    if (std::ifstream(file) >> deviceIdentifier_) return;

    // One that merely cannot be read today is still the key to a cloud save.
    std::rename(file.c_str(), PrivateFiles::UnusedName(file, "unreadable").c_str());
    deviceIdentifier_ = RandomHex(IDENTIFIER_DIGITS);
    KeepDeviceIdentifier();
    if (!bIdentifierKept_) Report("cannot write " + file);
}

void HomeFolder::KeepDeviceIdentifier() {
    bIdentifierKept_ = PrivateFiles::Write(File(IDENTIFIER_FILE), deviceIdentifier_ + "\n");
}

}  // namespace ember
