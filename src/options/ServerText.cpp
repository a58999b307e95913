/*
 * Replaces each carriage return and line feed separately, so a "\r\n" pair leaves two blanks.
 */
#include "options/ServerText.h"

#include <algorithm>

namespace ember {

std::string OnOneLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace(line, '\r', ' ');
    std::ranges::replace(line, '\n', ' ');
    return line;
}

}  // namespace ember
