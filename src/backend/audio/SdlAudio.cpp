/*
 * Plays effects and one music track through SDL_mixer, with samples made on worker threads and
 * handed over through futures. A play request opens the device on first use; an effect that is
 * ready plays at once, while other clips wait for Update to find their samples finished and start
 * them. Music has a mixer channel of its own, and one track is made at a time, so a later request
 * waits in wantedTrack_ until that work ends.
 */
#include "backend/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "backend/system/Owned.h"
#include "backend/system/Report.h"

namespace ember {
namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr int VOICES = 16;
constexpr int MUSIC_VOICE = 0;
constexpr int ANY_VOICE = -1;

bool IsReady(const std::future<Samples>& making) {
    return making.valid() && making.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// With standard error shut meanwhile: on a machine without a sound card, ALSA fills it with complaints.
bool OpenMixerQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a saved copy there would be no way back, so standard error then stays as it is.
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    // No change of format is allowed, so SDL converts to whatever the device wants.
    const int result =
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, AUDIO_CHANNELS, BUFFER_FRAMES, nullptr, 0);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return result == 0;
}

/// Making a track takes and frees tens of megabytes at once, which the allocator would otherwise keep for
/// itself until the end.
Samples MakeTrack(const ClipSource& source, const std::string& track) {
    Samples samples = source(track);
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return samples;
}

}  // namespace

/// Samples that the mixer can play. Destroying them stops them.
class SdlAudio::Clip {
public:
    explicit Clip(Samples samples) : samples_(std::move(samples)) {
        if (samples_.empty()) return;
        const auto bytes = static_cast<Uint32>(samples_.size() * sizeof(Samples::value_type));
        chunk_.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples_.data()), bytes));
    }

    void Play(int voice) const {
        if (chunk_) Mix_PlayChannel(voice, chunk_.get(), 0);
    }

private:
    Samples samples_;
    // The chunk points into samples_ without copying them. Being declared after them, it is freed
    // first, and freeing it halts the channels that play it.
    Owned<Mix_Chunk, Mix_FreeChunk> chunk_;
};

SdlAudio::SdlAudio(ClipSource source) : source_(std::move(source)) {}

SdlAudio::~SdlAudio() {
    if (output_ != Output::Open) return;
    // Clips have to go while the mixer is still open. An effect still being made holds this up,
    // because a future from std::async waits for its task when destroyed.
    effects_.clear();
    track_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Update() {
    for (auto& [name, effect] : effects_) {
        if (!IsReady(effect.making)) continue;
        effect.clip = std::make_unique<Clip>(effect.making.get());
        // The name is already in the map, so this call adds no entry while the loop walks it.
        PlayOneShot(name);
    }
    if (making_.valid()) {
        if (!IsReady(making_)) return;
        Samples samples = making_.get();
        // If the music was stopped or another track requested meanwhile, these samples are
        // dropped.
        if (wantedTrack_ == trackBeingMade_) {
            wantedTrack_.reset();
            track_ = std::make_unique<Clip>(std::move(samples));
            track_->Play(MUSIC_VOICE);
            // Play starts the channel running, so a pause asked for while the track was being made
            // takes effect here.
            ApplyPause();
        }
    }
    if (wantedTrack_) {
        trackBeingMade_ = *wantedTrack_;
        making_ = std::async(std::launch::async, MakeTrack, source_, trackBeingMade_);
    }
}

void SdlAudio::SetSuspended(bool bSuspended) {
    bSuspended_ = bSuspended;
    ApplyPause();
}

void SdlAudio::PlayOneShot(const std::string& clip) {
    if (bSuspended_ || !Open()) return;
    Effect& effect = effects_[clip];
    if (effect.clip) {
        effect.clip->Play(ANY_VOICE);
    } else if (!effect.making.valid()) {
        // Further requests while the effect is being made start nothing, so they end in a single
        // play.
        effect.making = std::async(std::launch::async, source_, clip);
    }
}

void SdlAudio::PlayMusic(const std::string& clip) {
    StopMusic();
    if (Open()) wantedTrack_ = clip;
}

void SdlAudio::PauseMusic() {
    bMusicPaused_ = true;
    ApplyPause();
}

void SdlAudio::ResumeMusic() {
    bMusicPaused_ = false;
    ApplyPause();
}

void SdlAudio::StopMusic() {
    wantedTrack_.reset();
    track_.reset();
    bMusicPaused_ = false;
}

bool SdlAudio::IsMusicPlaying() const {
    // A track still being made counts as playing, and so does a paused one, since Mix_Playing
    // ignores pauses.
    return wantedTrack_ || (track_ && Mix_Playing(MUSIC_VOICE));
}

bool SdlAudio::Open() {
    if (output_ != Output::Untried) return output_ == Output::Open;
    if (!OpenMixerQuietly()) {
        output_ = Output::Missing;
        Report("there is no audio device; playing without sound");
        return false;
    }
    Mix_AllocateChannels(VOICES);
    // Keeps the first channel out of the mixer's own choice, so an effect played on ANY_VOICE
    // cannot replace the music.
    Mix_ReserveChannels(MUSIC_VOICE + 1);
    output_ = Output::Open;
    return true;
}

void SdlAudio::ApplyPause() const {
    if (!track_) return;
    if (bMusicPaused_ || bSuspended_) {
        Mix_Pause(MUSIC_VOICE);
    } else {
        Mix_Resume(MUSIC_VOICE);
    }
}

}  // namespace ember
