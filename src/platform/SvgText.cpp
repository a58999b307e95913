/*
 * Finds and rewrites pieces of SVG by searching the text itself, without building a tree of
 * elements. FindTag locates an opening tag and has ReadTag split it into attributes, which
 * WithGradientsInPercent uses to write gradient tags anew. The other functions are independent
 * passes that take a text or a value and return a new one. No state is kept between calls, and
 * text that cannot be read mostly ends in std::runtime_error.
 */
#include "platform/SvgText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/Strings.h"

namespace ember::svg {
namespace {

constexpr auto NOWHERE = std::string_view::npos;

struct ShadeRule {
    std::string_view name;
    Color towards;
    float amount;
};

// Shadows lean towards the night's blue and highlights towards firelight, so neither looks grey.
constexpr ShadeRule SHADES[] = {
    {"dark", Color::Rgb(0x140C24), 0.22F},
    {"darker", Color::Rgb(0x140C24), 0.45F},
    {"light", Color::Rgb(0xFFFAEB), 0.28F},
};

std::string HexByte(float channel) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    // The channel must lie between 0 and 1, because the rounded byte picks the digits: 0.5 becomes
    // 128, which is "80".
    const auto byte = static_cast<std::size_t>(std::lround(channel * 255));
    return {DIGITS[byte / 16], DIGITS[byte % 16]};
}

Tag ReadTag(std::string_view text, std::size_t begin, std::size_t at) {
    Tag tag{.begin = begin};
    // `at` starts just past the tag's name, and slashes are skipped like white space. Each value
    // is jumped over up to the same kind of quote that opened it, so a '>' inside quotes does not
    // end the tag.
    while ((at = text.find_first_not_of(" \t\r\n/", at)) != NOWHERE && text[at] != '>') {
        const auto open = text.find_first_of("\"'", at);
        const auto close = open == NOWHERE ? NOWHERE : text.find(text[open], open + 1);
        if (close == NOWHERE) throw std::runtime_error("an attribute has no quoted value");
        tag.attributes.emplace_back(Trim(text.substr(at, text.find('=', at) - at)),
                                    text.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    if (at == NOWHERE) throw std::runtime_error("a tag is not closed");
    tag.end = at + 1;
    return tag;
}

}  // namespace

std::string Tag::Get(std::string_view key, std::string_view fallback) const {
    for (const auto& [name, value] : attributes) {
        if (name == key) return value;
    }
    return std::string(fallback);
}

std::optional<Tag> FindTag(std::string_view text, std::string_view name, std::size_t from) {
    const std::string opening = "<" + std::string(name);
    for (auto at = text.find(opening, from); at != NOWHERE; at = text.find(opening, at + 1)) {
        const auto after = at + opening.size();
        // The name must end here, or a search for "g" would also stop at "<glyph".
        if (text.find_first_of(" \t\r\n/>", after) == after) return ReadTag(text, at, after);
    }
    return std::nullopt;
}

std::string WithoutComments(std::string text) {
    constexpr std::string_view CLOSING = "-->";
    for (auto at = text.find("<!--"); at != NOWHERE; at = text.find("<!--", at)) {
        const auto end = text.find(CLOSING, at);
        if (end == NOWHERE) throw std::runtime_error("a comment is not closed");
        text.erase(at, end + CLOSING.size() - at);
    }
    return text;
}

std::string Unescape(std::string text) {
    // "&amp;" comes last: "&amp;lt;" must become "&lt;", and turning the ampersand first would
    // make it "<".
    constexpr std::pair<std::string_view, char> ENTITIES[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
    for (const auto& [entity, character] : ENTITIES) {
        for (auto at = text.find(entity); at != NOWHERE; at = text.find(entity, at + 1)) {
            text.replace(at, entity.size(), 1, character);
        }
    }
    return text;
}

std::string SuffixIds(std::string text, const std::string& suffix) {
    // Ids and references must change alike, or a fill would lose its gradient: with "-2", id="a"
    // becomes id="a-2" and url(#a) becomes url(#a-2). The space before "id" keeps out attributes
    // that merely end in those letters.
    for (const std::string_view opening : {" id=\"", " id='", "url(#", "href=\"#", "href='#"}) {
        for (auto at = text.find(opening); at != NOWHERE; at = text.find(opening, at)) {
            at = text.find_first_of("\"')", at + opening.size());
            if (at == NOWHERE) throw std::runtime_error("an id is not closed");
            text.insert(at, suffix);
        }
    }
    return text;
}

std::string WithGradientsInPercent(std::string text) {
    constexpr std::string_view MEASURES[] = {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"};
    for (const std::string name : {"linearGradient", "radialGradient"}) {
        for (auto tag = FindTag(text, name); tag; tag = FindTag(text, name, tag->begin + 1)) {
            // These measures are lengths in the drawing's own units, not fractions, so they stay
            // as they are.
            if (tag->Get("gradientUnits") == "userSpaceOnUse") continue;
            std::string rewritten = "<" + name;
            for (auto [key, value] : tag->attributes) {
                if (std::ranges::count(MEASURES, key) > 0 && !value.ends_with('%')) {
                    // Rounds to whole percents: 0.25 becomes 25% and 0.333 becomes 33%.
                    value = std::to_string(std::lround(Numbers(value, 1)[0] * 100)) + "%";
                }
                rewritten += " " + key + "=\"" + value + "\"";
            }
            // `end` is just past the '>', so a slash two places before it marks a tag that closes
            // itself. Losing it would leave the element open.
            rewritten += text[tag->end - 2] == '/' ? "/>" : ">";
            text.replace(tag->begin, tag->end - tag->begin, rewritten);
        }
    }
    return text;
}

std::vector<float> Numbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers(count);
    std::size_t at = 0;
    for (float& number : numbers) {
        // At the end of the text the search finds nothing; the clamp then hands from_chars an
        // empty range, which fails and throws below.
        at = std::min(text.find_first_not_of(" ,", at), text.size());
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        // from_chars also accepts "inf" and "nan", which are no use as measures.
        if (error != std::errc() || !std::isfinite(number)) {
            throw std::runtime_error("a number is missing in \"" + std::string(text) + "\"");
        }
        at = static_cast<std::size_t>(end - text.data());
    }
    return numbers;
}

std::optional<Color> ReadColor(std::string_view text) {
    if (text == "white") return Color::Rgb(0xFFFFFF);
    if (text == "black") return Color::Rgb(0x000000);
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3) return Color::FromHex(text);
    // Each short digit is doubled, so "#f80" reads as ff8800.
    return Color::FromHex(std::string{text[0], text[0], text[1], text[1], text[2], text[2]});
}

std::string Shade(std::string_view color, std::string_view shade) {
    if (color == "none") return "none";
    const auto base = ReadColor(color);
    const auto* rule = std::ranges::find(SHADES, shade, &ShadeRule::name);
    if (!base || rule == std::end(SHADES)) {
        throw std::runtime_error("\"" + std::string(color) + "\" has no shade " + std::string(shade));
    }
    // Moves each channel by `amount` of the way. White made "darker" has a red of 255 - 0.45 *
    // (255 - 20) = 149.25, so 95 in hexadecimal, and the whole is #95929c.
    const auto mix = [rule](float from, float to) { return HexByte(std::lerp(from, to, rule->amount)); };
    return "#" + mix(base->r, rule->towards.r) + mix(base->g, rule->towards.g) +
           mix(base->b, rule->towards.b);
}

}  // namespace ember::svg
