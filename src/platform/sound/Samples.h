#pragma once

#include <cstdint>
#include <vector>

namespace ember {

inline constexpr int SAMPLE_RATE = 44'100;
inline constexpr int AUDIO_CHANNELS = 1;

/// Signed 16-bit samples at SAMPLE_RATE, AUDIO_CHANNELS to a frame.
using Samples = std::vector<std::int16_t>;

}  // namespace ember
