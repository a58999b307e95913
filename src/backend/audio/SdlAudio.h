#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>

#include "backend/audio/ClipSource.h"
#include "platform/services/Audio.h"

namespace ember {

/// Sound through SDL_mixer. The device is opened for the first sound; without one, all is silent.
/// Clips are made on worker threads: an effect when it is first played, and a track each time.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(ClipSource source);
    ~SdlAudio() override;

    /// Once a frame: starts the clips that were being made.
    void Update();
    /// Holds all sound while the game is paused, whatever the game itself has asked for.
    void SetSuspended(bool bSuspended);

    void PlayOneShot(const std::string& clip) override;
    void PlayMusic(const std::string& clip) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;

private:
    class Clip;
    enum class Output { Untried, Open, Missing };
    struct Effect {
        std::future<Samples> making;
        std::unique_ptr<Clip> clip;
    };

    bool Open();
    void ApplyPause() const;

    ClipSource source_;
    Output output_ = Output::Untried;
    std::map<std::string, Effect> effects_;
    std::unique_ptr<Clip> track_;
    /// The track that is to play as soon as it is made.
    std::optional<std::string> wantedTrack_;
    std::string trackBeingMade_;
    std::future<Samples> making_;
    bool bMusicPaused_ = false;
    bool bSuspended_ = false;
};

}  // namespace ember
