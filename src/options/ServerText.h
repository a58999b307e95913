#pragma once

#include <string>
#include <string_view>

namespace ember {

/// Text from the server for a label of one line, such as a nickname: line breaks become blanks.
std::string OnOneLine(std::string_view text);

}  // namespace ember
