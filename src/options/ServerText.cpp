#include "options/ServerText.h"

#include <algorithm>

#include "platform/Strings.h"

namespace ember {

std::string Abridged(std::string_view text, std::size_t letters) {
    std::u32string characters = DecodeUtf8(OnOneLine(text));
    if (characters.size() > letters && letters > 0) characters = characters.substr(0, letters - 1) + U'…';
    return EncodeUtf8(characters);
}

std::string OnOneLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace(line, '\r', ' ');
    std::ranges::replace(line, '\n', ' ');
    return line;
}

}  // namespace ember
