/*
 * Turns tagged text into letters that each carry their colour. ReadRichText walks the decoded text
 * with a stack of colours, and TakeTag pushes or pops it; WithoutTags keeps only the codes of that
 * walk. EscapeTags relies on the walk too, since it drops the joiner that escaping puts in.
 */
#include "platform/widgets/RichText.h"

#include <optional>

#include "platform/Strings.h"

namespace ember {
namespace {

constexpr std::u32string_view OPEN = U"<color=";
constexpr std::u32string_view CLOSE = U"</color>";
constexpr std::size_t LONGEST_TAG = std::string_view("<color=\"#RRGGBBAA\">").size();

/// An invisible joiner. After a "<", it keeps what follows from being read as a tag.
constexpr char32_t TAG_BREAKER = 0x2060;

struct NamedColor {
    std::string_view name;
    Color color;
};

// A little lighter than their names, to be read on dark plates.
constexpr NamedColor NAMED_COLORS[] = {
    {"red", Color::Rgb(0xFF4545)},
    {"green", Color::Rgb(0x4FD463)},
    {"cyan", Color::Rgb(0x00FFFF)},
    {"magenta", Color::Rgb(0xFF4DFF)},
};

std::optional<Color> ReadColor(std::string_view value) {
    if (value.size() > 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.starts_with('#')) return Color::FromHex(value.substr(1));
    for (const NamedColor& named : NAMED_COLORS) {
        if (named.name == value) return named.color;
    }
    return std::nullopt;
}

/// Takes a tag off the front of `rest`, if a whole one stands there.
bool TakeTag(std::u32string_view& rest, std::vector<Color>& colors) {
    if (rest.starts_with(CLOSE)) {
        // The base colour at the bottom is never popped, so there is always a colour to use. A
        // stray closing tag is still taken off and not shown.
        if (colors.size() > 1) colors.pop_back();
        rest.remove_prefix(CLOSE.size());
        return true;
    }
    if (!rest.starts_with(OPEN)) return false;
    // A `>` further off than the longest tag cannot close this one, so the search stops there
    // instead of running through the rest of the text.
    const std::size_t end = rest.substr(0, LONGEST_TAG).find('>');
    if (end == std::u32string_view::npos) return false;
    const auto color = ReadColor(EncodeUtf8(rest.substr(OPEN.size(), end - OPEN.size())));
    // `rest` is still untouched here, so the caller shows the `<` as a letter and reads on after
    // it.
    if (!color) return false;
    colors.push_back(*color);
    rest.remove_prefix(end + 1);
    return true;
}

}  // namespace

std::vector<ColoredLetter> ReadRichText(std::string_view text, Color base, bool bTags) {
    const std::u32string decoded = DecodeUtf8(text);
    std::vector<ColoredLetter> letters;
    letters.reserve(decoded.size());
    std::vector<Color> colors{base};
    for (std::u32string_view rest = decoded; !rest.empty();) {
        // Each pass takes a whole tag or one letter, so the loop ends. In
        // `a<color=red>b</color>c`, only the b is red.
        if (bTags && rest.front() == '<' && TakeTag(rest, colors)) continue;
        const char32_t code = rest.front() == '\t' ? U' ' : rest.front();
        // Line breaks stay and tabs have become blanks; other control characters and the joiner
        // are dropped.
        if (code == '\n' || (code >= ' ' && code != TAG_BREAKER)) letters.push_back({code, colors.back()});
        rest.remove_prefix(1);
    }
    return letters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const ColoredLetter& letter : ReadRichText(text, {})) AppendUtf8(plain, letter.code);
    return plain;
}

std::string EscapeTags(std::string_view text) {
    std::string opening = "<";
    AppendUtf8(opening, TAG_BREAKER);
    return ReplaceAll(text, "<", opening);
}

}  // namespace ember
