#pragma once

#include <string>

#include "platform/PerRun.h"

namespace ember {

/// The player's two sound switches. GameDataScript keeps them in the stored settings.
struct SoundSwitches {
    static inline PerRun<bool> SFX_ENABLED{true};
    static inline PerRun<bool> BGM_ENABLED{true};

    /// Plays the clip once, if effects are on.
    static void PlaySFX(const std::string& clip);
};

}  // namespace ember
