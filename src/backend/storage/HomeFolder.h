#pragma once

#include <string>

namespace ember {

/// The folder that holds all that one device keeps. Only one copy of the game can have it at a time, wherever
/// its lock file can be opened.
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

private:
    void Lock();
    void LoadDeviceIdentifier();
    void KeepDeviceIdentifier();

    std::string path_;
    std::string deviceIdentifier_;
    bool bIdentifierKept_ = true;
    int lock_ = -1;
};

}  // namespace ember
