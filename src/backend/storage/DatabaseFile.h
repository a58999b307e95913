#pragma once

#include <optional>
#include <string>

/// What to do about an SQLite file that will not open.
namespace ember::DatabaseFile {

/// True when its contents are at fault, as opposed to a full disk or a lock, which will pass.
bool IsDamaged(const std::string& path);
/// Moves it and its log out of the way, over nothing, and returns its new path.
std::optional<std::string> MoveAside(const std::string& path);

/// A private copy of a file that can be read but not written where it is, with its log, for SQLite to read
/// as the file stands: it cannot read the log in a place where it cannot write. Removed with the object, and
/// held in the meantime, so that what a game killed before leaves can be told apart.
class Copy {
public:
    /// Removes the copies of this user's games that are no longer running, and no other.
    static void RemoveAbandoned();

    /// Throws std::runtime_error when it cannot be made.
    explicit Copy(const std::string& path);
    ~Copy();
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
    /// The folder, locked for as long as the copy is used.
    int held_ = -1;
};

}  // namespace ember::DatabaseFile
