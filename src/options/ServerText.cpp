#include "options/ServerText.h"

#include <algorithm>

#include "platform/Strings.h"

namespace ember {

std::string Abridged(std::string_view text, std::size_t letters) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::replace(characters, U'\r', U' ');
    std::ranges::replace(characters, U'\n', U' ');
    if (characters.size() > letters && letters > 0) characters = characters.substr(0, letters - 1) + U'…';
    return EncodeUtf8(characters);
}

}  // namespace ember
