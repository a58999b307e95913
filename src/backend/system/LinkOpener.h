#pragma once

#include <string>

namespace ember {

/// Hands a web, mail or store address to the system's opener, with no shell between, and does not wait for
/// it. False for any other kind of address, or when the opener cannot be started.
bool OpenLink(const std::string& url, const std::string& opener = "xdg-open");

}  // namespace ember
