#pragma once

#include <functional>
#include <string>

#include "platform/sound/Samples.h"

namespace ember {

/// Makes a clip by name, and no samples for an unknown one. Several worker threads may ask at once.
using ClipSource = std::function<Samples(const std::string& clip)>;

}  // namespace ember
