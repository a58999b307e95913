#pragma once

#include <string>

namespace ember {

/// Sound effects and one music source. Clips go by name ("sfxTap", "bgm1"); an unknown clip is silence.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays a clip once, over whatever else is playing.
    virtual void PlayOneShot(const std::string& clip) = 0;

    /// Plays a track once from its start, in place of the current one.
    virtual void PlayMusic(const std::string& clip) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;
    /// True from PlayMusic until the track ends or is stopped. A paused track still counts.
    virtual bool IsMusicPlaying() const = 0;
};

}  // namespace ember
