#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace ember {

class Driver;

/// Runs the commands of docs/driver.md, one a line, and answers each at once. False when any of them failed.
bool RunCommands(Driver& driver, std::istream& commands, std::ostream& answers);

/// "2026-03-15T12:00:00" as a clock reads it.
std::optional<double> ParseLocalTime(const std::string& text);

}  // namespace ember
