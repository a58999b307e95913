#pragma once

#include <functional>
#include <string>

#include "platform/sound/Samples.h"

namespace ember {

/// Makes a clip by name, and no samples for an unknown one. Music is asked for on a worker thread, while
/// effects may be asked for on the main one.
using ClipSource = std::function<Samples(const std::string& clip)>;

}  // namespace ember
