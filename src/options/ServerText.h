#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ember {

/// Text from the server for a label of one or two lines: line breaks become blanks, and a text longer than
/// `letters` ends in "…" there. A label shrinks what does not fit, so a flood would be set too small to read.
std::string Abridged(std::string_view text, std::size_t letters);
/// Text from the server for a label of one line, such as a nickname: line breaks become blanks.
std::string OnOneLine(std::string_view text);

}  // namespace ember
