#pragma once

#include <string>

namespace ember {

/// The assets folder beside the running program or above it, wherever it was started from.
/// Throws when there is none.
std::string FindAssets();

}  // namespace ember
