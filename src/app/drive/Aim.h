#pragma once

#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace ember {

class Input;
class Object;

/// Scrolls an object into view and finds a point of it where a tap reaches it, or the button that it lies in.
/// When there is none, everything is scrolled back.
std::optional<Vec2> AimAt(Object& target, const Input& input);

/// Why AimAt found no point.
std::string DescribeObstacle(Object& target, const Input& input);

}  // namespace ember
