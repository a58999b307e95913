#pragma once

#include "platform/sound/Samples.h"
#include "platform/sound/Score.h"

namespace ember {

/// Plays a score: mixes its notes, adds the room's echo and levels the whole to the score's peak.
Samples Synthesise(const Score& score);

}  // namespace ember
