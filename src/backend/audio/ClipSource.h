#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ember {

inline constexpr int SAMPLE_RATE = 44'100;
inline constexpr int AUDIO_CHANNELS = 1;

/// Signed 16-bit samples at SAMPLE_RATE, AUDIO_CHANNELS to a frame.
using Samples = std::vector<std::int16_t>;

/// Makes a clip by name, and no samples for an unknown one. Music is asked for on a worker thread, while
/// effects may be asked for on the main one.
using ClipSource = std::function<Samples(const std::string& clip)>;

}  // namespace ember
