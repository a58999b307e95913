#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace ember {

struct ColoredLetter {
    char32_t code = 0;
    Color color;
};

/// Reads a text with colour tags: <color=#RRGGBB>, <color=#RRGGBBAA>, either in quotes, or red, green, cyan
/// and magenta by name, each closed by </color>. A broken tag stays text.
std::vector<ColoredLetter> ReadRichText(std::string_view text, Color base, bool bTags = true);

/// The text as it is seen: without its colour tags.
std::string WithoutTags(std::string_view text);

/// Makes someone else's text (a nickname, the server's words) safe to put among tags: it shows as it stands.
std::string EscapeTags(std::string_view text);

}  // namespace ember
