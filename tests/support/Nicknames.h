#pragma once

#include <optional>
#include <string_view>

// Nicknames as players type them, and what is stored of each, for the check that the game and the server
// share and for the server's join.

namespace ember::nicknames {

struct Typed {
    std::string_view text;
    /// Nothing when the name is refused: it is asked for again.
    std::optional<std::string_view> stored;
};

inline constexpr Typed TABLE[] = {
    // Nothing that can be read: fillers, ignorable marks, accents with no letter.
    {"\u3164\u3164\u3164\u3164", std::nullopt},
    {"\u034F\u034F\u034F\u034F", std::nullopt},
    {"\u0301\u0301\u0301\u0301\u0301", std::nullopt},
    {"\uFFA0\uFFA0\uFFA0\uFFA0", std::nullopt},
    {"\u115F\u1160\u115F\u1160", std::nullopt},
    {"\u00A0\u0301\u3164\u200D\u0308\uFFA0\u00AD", std::nullopt},
    {"\U000E0067\U000E0062\U000E0073\U000E0063", std::nullopt},
    // Fillers at the ends go; so does a joiner that joins nothing.
    {"\u3164\u3164Anna\u3164", "Anna"},
    {"\u115F\u1160Zoe\u0308\uFFA0", "Zoe\u0308"},
    {"Evan\u00AD\u034F", "Evan"},
    {"Anna\u200D", "Anna"},
    // What belongs to a letter that is seen stays, and counts.
    {"\u00A0\u0600\u0661\u0662\u0663\u0664\u3000", "\u0600\u0661\u0662\u0663\u0664"},
    {"\u0600\u0661\u0662\u0663", "\u0600\u0661\u0662\u0663"},
    {"Bo \U0001F468\u200D\U0001F469\u200D\U0001F467\u200B", "Bo \U0001F468\u200D\U0001F469\u200D\U0001F467"},
    {"\u2764\uFE0F Ann\u2060", "\u2764\uFE0F Ann"},
    {"\u3164a\u0301\u0301\u0301", "a\u0301\u0301\u0301"},
    // A flag of tags is too long for a nickname: refused, never stored without them.
    // (A black flag and the tags that make it Scotland's.)
    {"Scot\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", std::nullopt},
    {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F\u00A0", std::nullopt},
};

}  // namespace ember::nicknames
