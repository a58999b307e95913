#pragma once

#include <cstddef>
#include <vector>

#include "platform/sound/Score.h"

namespace ember {

/// Sound at SAMPLE_RATE before it is levelled.
using Wave = std::vector<float>;

std::size_t SampleCount(double seconds);

/// The length of a note's wave, with its release.
std::size_t NoteSampleCount(const Instrument& instrument, double seconds);
/// One note of an instrument with its release, rising from silence and ending in it.
Wave PlayNote(const Instrument& instrument, int key, double seconds);

}  // namespace ember
