#pragma once

#include <string>
#include <string_view>

/// Files that only the user may read.
namespace ember::PrivateFiles {

/// Makes an empty file unless there is one already.
bool Touch(const std::string& path);
/// Writes a file all or nothing.
bool Write(const std::string& path, std::string_view content);
/// "settings.db" and "copy" give "settings.copy-1.db", or the first number after that which is not taken.
std::string UnusedName(const std::string& path, const std::string& label);

}  // namespace ember::PrivateFiles
