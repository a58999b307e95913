/*
 * Composes accented letters, finds reading directions and sorts characters for shaping, all with
 * ICU's Unicode data. No state is kept between calls, and range checks let plain text return
 * before ICU is asked. ComposedText and BidiLevels go through UTF-16, which ICU works in, and turn
 * the answer back into UTF-8 or one level per character. When ICU fails they return the same empty
 * result as when there is nothing to do.
 */
#include "backend/render/UnicodeText.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>

#include "backend/system/Owned.h"

namespace ember {
namespace {

/// Below these no character composes with another, and none reads right to left.
constexpr unsigned char FIRST_BYTE_OF_MARKS = 0xCC;  // U+0300
constexpr char32_t FIRST_RIGHT_TO_LEFT = 0x0590;
constexpr char32_t FIRST_MARK = 0x0300;

std::u16string Utf16(std::u32string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (const char32_t character : text) {
        if (character < 0x10000) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            // U+1F600 becomes 0xD7C0 + 0x7D = 0xD83D and 0xDC00 | 0x200 = 0xDE00. 0xD7C0 is 0xD800
            // less the 0x40 that 0x10000 leaves after the shift.
            units.push_back(static_cast<char16_t>(0xD7C0 + (character >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 | (character & 0x3FF)));
        }
    }
    return units;
}

bool IsMark(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_MN_MASK | U_GC_MC_MASK | U_GC_ME_MASK)) !=
           0;
}

bool IsInvisible(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

}  // namespace

std::optional<std::string> ComposedText(std::string_view text) {
    if (std::ranges::none_of(
            text, [](char byte) { return static_cast<unsigned char>(byte) >= FIRST_BYTE_OF_MARKS; }))
        return std::nullopt;
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2* const nfc = unorm2_getNFCInstance(&error);
    int32_t length = 0;
    // Only measures: without a buffer ICU reports an overflow along with the length needed. The
    // error must be cleared afterwards, as ICU calls do nothing when handed a failure.
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &error);
    if (error != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(error)) return std::nullopt;
    error = U_ZERO_ERROR;
    std::u16string units(static_cast<std::size_t>(length), 0);
    u_strFromUTF8(units.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()), &error);
    if (U_FAILURE(error) || unorm2_isNormalized(nfc, units.data(), length, &error) || U_FAILURE(error))
        return std::nullopt;

    std::u16string composed(units.size(), 0);
    const int32_t composedLength = unorm2_normalize(nfc, units.data(), length, composed.data(),
                                                    static_cast<int32_t>(composed.size()), &error);
    if (U_FAILURE(error)) return std::nullopt;
    // A UTF-16 unit takes at most three bytes of UTF-8, and a pair of surrogates four, so this is
    // always enough.
    std::string result(static_cast<std::size_t>(composedLength) * 3, '\0');
    int32_t bytes = 0;
    u_strToUTF8(result.data(), static_cast<int32_t>(result.size()), &bytes, composed.data(), composedLength,
                &error);
    if (U_FAILURE(error)) return std::nullopt;
    result.resize(static_cast<std::size_t>(bytes));
    return result;
}

std::vector<std::uint8_t> BidiLevels(std::u32string_view text) {
    if (std::ranges::all_of(text, [](char32_t character) { return character < FIRST_RIGHT_TO_LEFT; }))
        return {};
    const std::u16string units = Utf16(text);
    const Owned<UBiDi, ubidi_close> bidi(ubidi_open());
    UErrorCode error = U_ZERO_ERROR;
    ubidi_setPara(bidi.get(), units.data(), static_cast<int32_t>(units.size()), UBIDI_DEFAULT_LTR, nullptr,
                  &error);
    if (U_FAILURE(error) || ubidi_getDirection(bidi.get()) == UBIDI_LTR) return {};
    // One level for each UTF-16 unit, in memory that belongs to `bidi`.
    const UBiDiLevel* const unitLevels = ubidi_getLevels(bidi.get(), &error);
    if (U_FAILURE(error)) return {};
    std::vector<std::uint8_t> levels;
    levels.reserve(text.size());
    std::size_t unit = 0;
    for (const char32_t character : text) {
        levels.push_back(unitLevels[unit]);
        // Steps over both halves of a surrogate pair: after "a" and U+1F600 the next character's
        // level is at unit 3.
        unit += character < 0x10000 ? 1 : 2;
    }
    return levels;
}

bool NeedsShaping(char32_t character) {
    // The invisible ones are ruled out first, because a variation selector such as U+FE0F also
    // counts as a nonspacing mark below.
    if (character < FIRST_MARK || IsInvisible(character)) return false;
    const auto joining =
        static_cast<UJoiningType>(u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_JOINING_TYPE));
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_MN_MASK | U_GC_MC_MASK)) != 0 ||
           joining == U_JT_DUAL_JOINING || joining == U_JT_LEFT_JOINING || joining == U_JT_RIGHT_JOINING;
}

bool ClingsToLetterBefore(char32_t character) {
    // Takes in enclosing marks, which NeedsShaping leaves out: a keycap alone does not cause
    // shaping, but stays with its letter in a run that is shaped.
    return character >= FIRST_MARK && (IsMark(character) || IsInvisible(character));
}

}  // namespace ember
