/*
 * Claims the data folder for one running game, by an flock on a lock file, and keeps the device
 * identifier there. Construction makes the folder, tries the lock, sweeps old copies and then
 * loads the identifier. A lock held by another game ends construction; any other trouble leaves
 * lock_ at -1, and MayWrite tries again at later calls. The identifier is written only after that
 * check has passed.
 */
#include "backend/storage/HomeFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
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

// Gives an empty string for a variable that is unset, empty or relative, so with
// XDG_DATA_HOME=data DefaultPath goes on to HOME.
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
    // True only when the folder was made just now, so one that was there keeps its permissions.
    if (std::filesystem::create_directories(path_, error)) {
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, error);
    }
    if (error) throw std::runtime_error("cannot make the folder " + path_ + ": " + error.message());
    if (const int trouble = Lock(); trouble == EWOULDBLOCK) {
        throw std::runtime_error("another copy of the game is already running on " + path_);
    } else if (trouble != 0) {
        // In a folder that cannot be written and has no lock file, the game plays on what it reads.
        Report("cannot lock the folder " + path_ + " (" + std::strerror(trouble) + ")");
    }
    DatabaseFile::Copy::RemoveAbandoned();
    LoadDeviceIdentifier();
}

HomeFolder::~HomeFolder() {
    // The disk that was full at the start may have taken the game's save since.
    if (!bIdentifierKept_ && MayWriteNow()) KeepDeviceIdentifier();
    // Closing gives up the lock, so it comes after the last write.
    if (lock_ >= 0) close(lock_);
}

int HomeFolder::Lock() {
    const std::string file = File("lock");
    int lock = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // Kept because the second open overwrites errno. In a read-only folder with no lock file the
    // first open gives EACCES, say, and the second ENOENT; the caller needs the EACCES.
    const int cannotMake = errno;
    // In a folder that cannot be written, a lock file that is there can still be taken.
    if (lock < 0) lock = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0) return errno == ENOENT ? cannotMake : errno;
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int trouble = errno;
        close(lock);
        return trouble;
    }
    // The lock lasts as long as this descriptor stays open.
    lock_ = lock;
    return 0;
}

void HomeFolder::MayWrite() {
    const std::scoped_lock locking(locking_);
    if (lock_ >= 0) return;
    // Once another game has been found holding the folder, the lock is not tried again, even if
    // that game has ended since.
    const int trouble = bTaken_ ? EWOULDBLOCK : Lock();
    if (trouble == 0) return;
    if (trouble == EWOULDBLOCK) {
        bTaken_ = true;
        throw WriteRefused(SaveTrouble::TakenByAnother,
                           "another copy of the game has taken the folder " + path_);
    }
    throw WriteRefused(TroubleOfError(trouble),
                       "cannot lock the folder " + path_ + " (" + std::strerror(trouble) + ")");
}

bool HomeFolder::MayWriteNow() {
    try {
        MayWrite();
        return true;
    } catch (const WriteRefused&) {
        return false;
    }
}

void HomeFolder::LoadDeviceIdentifier() {
    const std::string file = File(IDENTIFIER_FILE);
    // Reads one word, so the newline at the end is dropped; a missing or empty file fails here.
    if (std::ifstream(file) >> deviceIdentifier_) return;

    deviceIdentifier_ = RandomHex(IDENTIFIER_DIGITS);
    // The new identifier serves this run even if it cannot be stored; the destructor then tries
    // once more.
    bIdentifierKept_ = false;
    if (MayWriteNow()) {
        // One that merely cannot be read today is still the key to a cloud save.
        std::rename(file.c_str(), PrivateFiles::UnusedName(file, "unreadable").c_str());
        KeepDeviceIdentifier();
    }
    if (!bIdentifierKept_) Report("cannot write " + file);
}

void HomeFolder::KeepDeviceIdentifier() {
    bIdentifierKept_ = PrivateFiles::Write(File(IDENTIFIER_FILE), deviceIdentifier_ + "\n");
}

}  // namespace ember
