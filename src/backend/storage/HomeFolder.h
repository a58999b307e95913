#pragma once

#include <mutex>
#include <string>

#include "backend/storage/WriteGate.h"

namespace ember {

/// The folder that holds all that one device keeps. Only one copy of the game can have it at a time: one that
/// finds no lock file that it can open plays on what it reads, and writes nothing into the folder until it
/// has made the lock file and taken it.
class HomeFolder {
public:
    /// The game's folder among the user's data (XDG).
    static std::string DefaultPath();

    /// Makes the folder if need be. Throws when it cannot, or when another copy of the game has it. A folder
    /// that cannot be written is used as it stands. Removes the private copies that games killed before left.
    explicit HomeFolder(const std::string& path);
    ~HomeFolder();
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

    std::string File(const std::string& name) const { return path_ + "/" + name; }
    /// Made up at the first run. It has a file of its own so that it outlives damaged settings.
    const std::string& DeviceIdentifier() const { return deviceIdentifier_; }

    /// Returns when this game holds the folder, taking it first if it could not before; throws WriteRefused
    /// when it cannot, and for good once another copy of the game has taken it. Safe from any thread.
    void MayWrite();
    /// MayWrite, for whatever writes into the folder.
    WriteGate Gate() {
        return [this] { MayWrite(); };
    }

private:
    /// 0 once it holds the lock, or what kept it from it.
    int Lock();
    bool MayWriteNow();
    void LoadDeviceIdentifier();
    void KeepDeviceIdentifier();

    std::string path_;
    std::string deviceIdentifier_;
    bool bIdentifierKept_ = true;
    std::mutex locking_;
    int lock_ = -1;
    bool bTaken_ = false;
};

}  // namespace ember
