#pragma once

#include <string>

namespace ember {

/// The whole of a file; empty when it cannot be read.
std::string ReadFile(const std::string& file);

}  // namespace ember
