#pragma once

#include "platform/scene/Persistent.h"

namespace ember {

/// Plays the three tracks in turn, from a random one, while music is switched on.
class BGMManager : public Persistent<BGMManager> {
public:
    BGMManager();

    /// Starts the next track, unless one is playing.
    void Play();
    void Pause();
    void Unpause();
    void Stop();

private:
    void Update(float deltaTime) override;

    int index;
    float counter = 0;
};

}  // namespace ember
