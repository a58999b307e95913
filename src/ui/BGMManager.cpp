/*
 * Keeps music going by polling: Update calls Play about every five seconds, and Play moves on to
 * the next track if none is playing.
 */
#include "ui/BGMManager.h"

#include <array>

#include "data/MathLibrary.h"
#include "platform/services/Audio.h"
#include "ui/SoundSwitches.h"

namespace ember {
namespace {

constexpr std::array TRACKS{"bgm1", "bgm2", "bgm3"};
constexpr int TRACK_COUNT = TRACKS.size();
constexpr float CHECK_INTERVAL = 5;

Audio& Source() {
    return Engine::Current().GetServices().audio;
}

}  // namespace

BGMManager::BGMManager() : index(MathLibrary::Randomize(0, TRACK_COUNT - 1)) {}

void BGMManager::Play() {
    if (!*SoundSwitches::BGM_ENABLED || Source().IsMusicPlaying()) return;
    // Steps before playing, so a drawn index of 2 starts with (2 + 1) % 3 = 0, "bgm1".
    index = (index + 1) % TRACK_COUNT;
    Source().PlayMusic(TRACKS[index]);
}

void BGMManager::Pause() {
    if (*SoundSwitches::BGM_ENABLED) Source().PauseMusic();
}

void BGMManager::Unpause() {
    if (*SoundSwitches::BGM_ENABLED) Source().ResumeMusic();
}

// Ignores the switch, so it also works once music is off. While the switch is on, a later check
// starts music again.
void BGMManager::Stop() {
    Source().StopMusic();
}

void BGMManager::Update(float deltaTime) {
    counter += deltaTime;
    if (counter <= CHECK_INTERVAL) return;
    counter = 0;
    Play();
}

}  // namespace ember
