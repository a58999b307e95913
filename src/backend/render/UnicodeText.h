#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// The text with each letter and its accents composed into one character where Unicode has one (NFC);
/// nothing when it is composed already, or is not UTF-8.
std::optional<std::string> ComposedText(std::string_view text);

/// The embedding level of each character by the bidirectional algorithm, each paragraph taking its
/// direction from its first strong letter (left to right when it has none). Empty when all of it reads left
/// to right.
std::vector<std::uint8_t> BidiLevels(std::u32string_view text);

/// A character that changes the letters around it once shaped: a joining letter (Arabic, Syriac), or a mark
/// that sits on its letter (accents, vowel signs). Enclosing marks, such as a keycap, and the invisible marks
/// of emoji are drawn alone.
bool NeedsShaping(char32_t character);

/// A character that belongs with the letter before it, and is shaped in that letter's font: a mark, or an
/// invisible character such as a joiner.
bool ClingsToLetterBefore(char32_t character);

}  // namespace ember
