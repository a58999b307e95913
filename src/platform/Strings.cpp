/*
 * Turns UTF-8 into characters and back, and builds trimming, case changes and letter counting on
 * that. TakeCharacter is the decoder behind DecodeUtf8 and IsValidUtf8, and AppendUtf8 is the
 * matching encoder. LetterEnds asks ICU what a player sees as one letter; TrimAnyBlanks and
 * LetterBreaks build on it, and BackspaceFrom on LetterBreaks. The break iterator in LetterEnds,
 * one for each thread, is the only state that outlives a call.
 */
#include "platform/Strings.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>

namespace ember {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
/// The first character that needs one, two and three continuation bytes.
constexpr std::array<char32_t, 3> FIRST_WITH_CONTINUATIONS{0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one character off the front of `text`; where there is none, takes one byte.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    // `text` must not be empty. The lead byte is dropped before anything is checked, so a failure
    // costs exactly one byte and the callers' loops still move on.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The ones at the top of the lead byte count the bytes of the whole sequence: 0xC3 has two, so
    // one continuation follows. A stray continuation byte such as 0xA9 has a single one, which
    // gives 0 and is refused.
    const auto continuations = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (continuations < 1 || continuations > 3 || continuations > text.size()) return std::nullopt;
    // Keeps the bits of the lead that belong to the code. For "é" (C3 A9) that is 0xC3 & 0x1F = 3,
    // and the loop makes it 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x3FU >> continuations);
    for (const char byte : text.substr(0, continuations)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses a longer form than the character needs, such as C0 80 for U+0000, as well as
    // surrogates and codes above U+10FFFF.
    if (code < FIRST_WITH_CONTINUATIONS[continuations - 1] || !IsCharacter(code)) return std::nullopt;
    text.remove_prefix(continuations);
    return code;
}

/// Nothing that can be seen: white space, what Unicode says a font may ignore (joiners, Hangul fillers,
/// variation selectors, tags) and the other format characters, except the signs that stand before a number.
bool IsAnyBlank(UChar32 character) {
    if (u_isUWhiteSpace(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
        return true;
    return u_charType(character) == U_FORMAT_CHAR &&
           !u_hasBinaryProperty(character, UCHAR_PREPENDED_CONCATENATION_MARK);
}

bool IsMark(UChar32 character) {
    return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

/// Joins what follows it, or nothing when it ends a text.
bool IsJoiner(UChar32 character) {
    return character == 0x200C || character == 0x200D || character == 0x034F;
}

struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

/// Whether the bytes from `begin` to `end` are characters that nobody sees.
bool AllBlank(const std::uint8_t* bytes, std::int32_t begin, std::int32_t end) {
    while (begin < end) {
        UChar32 character = 0;
        U8_NEXT(bytes, begin, end, character);
        if (character < 0 || !IsAnyBlank(character)) return false;
    }
    return true;
}

/// ICU's case mapping counts in UTF-16 units.
std::u16string ToUtf16(std::u32string_view characters) {
    std::u16string units;
    for (const char32_t character : characters) {
        if (character > 0xFFFF) {
            units += static_cast<char16_t>(U16_LEAD(character));
            units += static_cast<char16_t>(U16_TRAIL(character));
        } else {
            units += static_cast<char16_t>(character);
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size();) {
        UChar32 character = 0;
        U16_NEXT(units.data(), i, units.size(), character);
        AppendUtf8(text, static_cast<char32_t>(character));
    }
    return text;
}

char32_t Capital(char32_t c) {
    // Covers ranges where a capital stands exactly 0x20 below its small letter. "÷" and "ς" lie
    // inside them but have no such partner. ToLower relies on these exceptions too.
    const bool bLatin = (c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷');
    const bool bGreek = c >= U'α' && c <= U'ω' && c != U'ς';
    const bool bCyrillic = c >= U'а' && c <= U'я';
    return bLatin || bGreek || bCyrillic ? c - (U'a' - U'A') : c;
}

}  // namespace

std::vector<std::size_t> LetterEnds(std::string_view text) {
    // Each thread has its own, because an iterator holds a text and a position. It stays null if
    // ICU cannot open it, hence the checks below.
    thread_local const std::unique_ptr<UBreakIterator, BreakIteratorCloser> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<UBreakIterator, BreakIteratorCloser>(
            ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    }();
    std::vector<std::size_t> ends;
    UErrorCode status = U_ZERO_ERROR;
    // ICU reads the UTF-8 in place, so the ends come out as byte offsets. An ICU call does nothing
    // once `status` holds a failure, so one check after both calls is enough.
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status);
    if (iterator) ubrk_setUText(iterator.get(), utext, &status);
    if (U_SUCCESS(status) && iterator) {
        ubrk_first(iterator.get());
        for (std::int32_t end = ubrk_next(iterator.get()); end != UBRK_DONE; end = ubrk_next(iterator.get()))
            ends.push_back(static_cast<std::size_t>(end));
    }
    // A status of its own, since a failure left in `status` would make ICU skip the call that
    // detaches the text. The iterator outlives this call, and `text` may not.
    UErrorCode closing = U_ZERO_ERROR;
    if (iterator) ubrk_setText(iterator.get(), nullptr, 0, &closing);  // lets go of `text`
    utext_close(utext);
    // If ICU fails, the whole text counts as one letter. Callers can rely on the last end being
    // the text's length; only an empty text has no ends.
    if (!text.empty() && (ends.empty() || ends.back() != text.size())) ends.push_back(text.size());
    return ends;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a part equal to the first still gets its separator.
        if (&part != &parts.front()) text += separator;
        text += part;
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string_view TrimAnyBlanks(std::string_view text) {
    // The only blanks in ASCII are those in WHITE_SPACE, so Trim gives the same answer without
    // asking ICU.
    if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return Trim(text);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::vector<std::int32_t> ends;
    for (const std::size_t end : LetterEnds(text)) ends.push_back(static_cast<std::int32_t>(end));
    // Whole letters only: a flag's tags, a number sign before its digits or a joiner between two emoji
    // belong to what is seen.
    std::size_t first = 0;
    // Moves along with `first`, so it is the byte where that letter starts. If every letter is
    // blank it reaches the text's end, and the result is empty.
    std::int32_t begin = 0;
    while (first < ends.size() && AllBlank(bytes, begin, ends[first])) begin = ends[first++];
    const auto start = [&ends](std::size_t letter) { return letter == 0 ? 0 : ends[letter - 1]; };
    std::size_t last = ends.size();
    while (last > first && AllBlank(bytes, start(last - 1), ends[last - 1])) --last;
    std::int32_t end = last > first ? ends[last - 1] : begin;
    // ... but a joiner at the very end joins nothing.
    while (end > begin) {
        // A joiner counts as part of the letter before it, so the loop above keeps it. "é" and
        // U+200D are one letter of 5 bytes; stepping back over E2 80 8D leaves 2.
        std::int32_t previous = end;
        UChar32 character = 0;
        U8_PREV(bytes, begin, previous, character);
        if (!IsJoiner(character)) break;
        end = previous;
    }
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

bool HoldsOnlyBlanks(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    // Goes by characters, not by whole letters as TrimAnyBlanks does. Malformed bytes come out
    // negative and count as seen.
    for (std::int32_t next = 0; next < length;) {
        UChar32 character = 0;
        U8_NEXT(bytes, next, length, character);
        // Accents with no letter under them show nothing that can be read either.
        if (character < 0 || !(IsAnyBlank(character) || IsMark(character))) return false;
    }
    return true;
}

std::string ToUpper(std::string_view text) {
    if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        std::string capitals(text);
        for (char& letter : capitals) {
            if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - ('a' - 'A'));
        }
        return capitals;
    }
    const std::u16string small = ToUtf16(DecodeUtf8(text));
    // A first guess of half as many units again. "ß" gets room for one unit and needs two: ICU
    // reports an overflow and the length 2, the buffer grows to that, and the second pass fits.
    std::u16string capitals(small.size() + small.size() / 2, u'\0');
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t length =
            u_strToUpper(capitals.data(), static_cast<std::int32_t>(capitals.size()), small.data(),
                         static_cast<std::int32_t>(small.size()), "", &status);
        if (U_FAILURE(status) && status != U_BUFFER_OVERFLOW_ERROR) return EncodeUtf8(DecodeUtf8(text));
        const bool bFits = U_SUCCESS(status);  // a capital may be longer than its letter ("ß", "ΐ")
        capitals.resize(static_cast<std::size_t>(length));
        if (bFits) break;
    }
    return FromUtf16(capitals);
}

std::string ToLower(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) {
        // Tries the code 0x20 higher and keeps it only if Capital leads back. "É" (C9) gives E9
        // and changes; "×" (D7) gives "÷", which Capital leaves alone, so it stays.
        const char32_t small = character + (U'a' - U'A');
        if (Capital(small) == character) character = small;
    }
    return EncodeUtf8(characters);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at 0 again and again without ever shortening `text`.
    if (from.empty()) return std::string(text);
    std::string result;
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string PadWithZeros(std::string digits, std::size_t width) {
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        // `char` may be signed, and the shift then copies the sign bit down; the mask drops those
        // copies. 0xE9 gives "e9".
        hex += DIGITS[byte >> 4 & 0xF];
        hex += DIGITS[byte & 0xF];
    }
    return hex;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) characters += TakeCharacter(text).value_or(REPLACEMENT_CHARACTER);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendUtf8(text, character);
    return text;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = REPLACEMENT_CHARACTER;
    int continuations = 0;
    for (const char32_t first : FIRST_WITH_CONTINUATIONS) continuations += character >= first ? 1 : 0;
    // The cast below keeps only the low byte, which is C0, E0 or F0. "€" (U+20AC) reaches two
    // thresholds: 0xFF80 >> 2 = 0x3FE0, so its lead is E0 | 2 = E2, and 82 and AC follow.
    const char32_t leadMark = continuations == 0 ? 0 : 0xFF80U >> continuations;
    text += static_cast<char>(leadMark | character >> (6 * continuations));
    while (continuations-- > 0) text += static_cast<char>(0x80 | (character >> (6 * continuations) & 0x3F));
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeCharacter(text)) return false;
    }
    return true;
}

std::size_t Utf8Length(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::vector<std::size_t> LetterBreaks(std::u32string_view text) {
    std::vector<std::size_t> breaks(text.size() + 1);
    std::iota(breaks.begin(), breaks.end(), std::size_t{0});
    // Below U+0300 only a return before a new line joins two characters into one letter.
    if (std::ranges::all_of(text, [](char32_t character) { return character < 0x300 && character != '\r'; }))
        return breaks;
    std::string bytes;
    std::vector<std::size_t> characterAt;  // for each byte, the character that it is part of
    for (std::size_t i = 0; i < text.size(); ++i) {
        AppendUtf8(bytes, text[i]);
        // Gives each byte just added the index i. For "e", U+0301, "x" the table is 0, 1, 1, 2,
        // then 3 for the end, so the ends 3 and 4 become the breaks 2 and 3.
        characterAt.resize(bytes.size(), i);
    }
    characterAt.push_back(text.size());
    breaks = {0};
    for (const std::size_t end : LetterEnds(bytes)) breaks.push_back(characterAt[end]);
    return breaks;
}

std::size_t BackspaceFrom(std::u32string_view text, std::size_t end) {
    end = std::min(end, text.size());
    if (end == 0) return 0;
    // An enclosing mark, such as the keycap U+20E3, is not counted as an accent below, so a keycap
    // goes as a whole.
    const auto mark = static_cast<UChar32>(text[end - 1]);
    // A variation selector is a mark too, but it picks how its emoji looks and goes with it.
    const bool bAccent = (U_GET_GC_MASK(mark) & (U_GC_MN_MASK | U_GC_MC_MASK)) != 0 &&
                         !u_hasBinaryProperty(mark, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    const std::vector<std::size_t> breaks = LetterBreaks(text.substr(0, end));
    const std::size_t letter = breaks.size() >= 2 ? breaks[breaks.size() - 2] : 0;
    // "e" and U+0301 with `end` 2 give 1, so only the accent goes. An "é" that is a single
    // character goes whole.
    return bAccent && end - 1 > letter ? end - 1 : letter;
}

}  // namespace ember
