#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class Object;

/// What the driver sees of an object, where it has it. The text is without its colour tags.
std::optional<std::string> TextOf(const Object& object);
std::optional<std::string> SpriteOf(const Object& object);
std::optional<std::string> ActionOf(const Object& object);

/// All that a selector's last step matches, in drawing order; the first is the one selected (docs/driver.md).
std::vector<Object*> Select(Object& root, std::string_view selector);

}  // namespace ember
