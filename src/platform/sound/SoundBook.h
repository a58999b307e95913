#pragma once

#include <string>
#include <utility>

#include "platform/sound/Samples.h"

namespace ember {

/// Every sound of the game by name. It keeps nothing, so any thread may ask it.
class SoundBook {
public:
    /// `soundFolder` is assets/sound.
    explicit SoundBook(std::string soundFolder) : folder_(std::move(soundFolder)) {}

    /// Synthesises a clip from its score. No samples for an unknown or faulty clip, and then `problem`
    /// is told why.
    Samples Render(const std::string& clip, std::string* problem = nullptr) const;

private:
    std::string folder_;
};

}  // namespace ember
