#pragma once

#include <string>

namespace ember {

/// Unguessable hexadecimal digits, from the system rather than the game's generator.
std::string RandomHex(int digits);

}  // namespace ember
