#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Color.h"

/// The little reading of SVG text that SpriteBook needs. Faulty text throws std::runtime_error.
namespace ember::svg {

/// An opening tag and where it stands in its text.
struct Tag {
    std::size_t begin = 0;
    std::size_t end = 0;  ///< Just past the '>'.
    std::vector<std::pair<std::string, std::string>> attributes;

    std::string Get(std::string_view key, std::string_view fallback = "") const;
};

std::optional<Tag> FindTag(std::string_view text, std::string_view name, std::size_t from = 0);
std::string WithoutComments(std::string text);
/// Turns &amp; and its kin into their characters.
std::string Unescape(std::string text);
/// Adds `suffix` to every id and to every reference to one.
std::string SuffixIds(std::string text, const std::string& suffix);
/// Rewrites gradients' fractions of a shape as percentages, the only form the SVG reader gets right.
std::string WithGradientsInPercent(std::string text);
/// The numbers of a list such as a viewBox, of which there must be `count`.
std::vector<float> Numbers(std::string_view text, std::size_t count);
/// Reads #rgb, #rrggbb, white or black.
std::optional<Color> ReadColor(std::string_view text);
/// The "dark", "darker" or "light" shade of a colour, as #rrggbb.
std::string Shade(std::string_view color, std::string_view shade);

}  // namespace ember::svg
