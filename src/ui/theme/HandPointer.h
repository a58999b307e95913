#pragma once

#include <string_view>

#include "platform/Geometry.h"

namespace ember {

class Object;

namespace theme {

/// In degrees, from the picture's own direction.
enum class Pointing { Down = 0, Right = 90, Up = 180, Left = 270 };

/// A hand that shows a new player what to tap, bobbing towards `tip`. It lets taps through.
Object* HandPointer(Object& parent, std::string_view name, Vec2 tip, Pointing direction = Pointing::Down);

}  // namespace theme
}  // namespace ember
