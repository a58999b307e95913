#pragma once

#include <optional>
#include <string>

/// What to do about an SQLite file that will not open.
namespace ember::DatabaseFile {

/// True when its contents are at fault, as opposed to a full disk or a lock, which will pass.
bool IsDamaged(const std::string& path);
/// Moves it and its log out of the way, over nothing, and returns its new path.
std::optional<std::string> MoveAside(const std::string& path);

}  // namespace ember::DatabaseFile
