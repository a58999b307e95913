#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. None of them looks at the locale: what Unicode says of a character comes from ICU,
// the same on every device.

namespace ember {

/// Keeps empty parts: "a,,b," has four, and the empty text has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// Drops white space from both ends. The result points into `text`.
std::string_view Trim(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// Drops from both ends every letter, as a player sees letters, that is a kind of blank (U+00A0, U+3000, a
/// Hangul filler, ...) or an invisible mark (a zero-width space, a direction mark, whatever Unicode says may
/// be ignored), as a text typed by a player may hold; and a joiner that ends the text. What belongs to a
/// letter that is seen stays: a flag's tags, the sign before a number, joiners inside an emoji. The result
/// points into `text`.
std::string_view TrimAnyBlanks(std::string_view text);
/// Empty, or nothing but blanks and invisible marks of any kind, and accents with no letter to stand on.
bool HoldsOnlyBlanks(std::string_view text);

/// Where each letter of a text ends, in bytes, as a player sees letters (Unicode's extended grapheme
/// clusters: a letter with its accents, a flag, an emoji of several): the text's length last. Each bad byte
/// is a letter.
std::vector<std::size_t> LetterEnds(std::string_view text);

/// Capitals by Unicode's full mapping, whatever the script: "ß" becomes "SS", "ς" "Σ", and accents, combining
/// ones too, stay on their letters.
std::string ToUpper(std::string_view text);
/// Small letters for the Latin, Greek and Cyrillic capitals that have a simple one.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Puts zeros in front of `digits` until there are at least `width`.
std::string PadWithZeros(std::string digits, std::size_t width);
/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

/// Stands in for bytes that are not UTF-8.
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
void AppendUtf8(std::string& text, char32_t character);
bool IsValidUtf8(std::string_view text);
/// The number of characters, not of bytes.
std::size_t Utf8Length(std::string_view text);

/// The places between the letters that a player sees, as indices into `text` from 0 to its end: a letter is
/// one with its accents, a flag, an emoji with its skin tone or a family joined into one (Unicode's extended
/// grapheme clusters).
std::vector<std::size_t> LetterBreaks(std::u32string_view text);
/// What a Backspace at `end` (a place between letters) takes, from where up to `end`: an accent typed apart
/// from its letter alone, the last first, as it was typed; else the whole letter before `end`.
std::size_t BackspaceFrom(std::u32string_view text, std::size_t end);

}  // namespace ember
