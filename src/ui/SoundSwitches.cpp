/*
 * Passes one-shot effects to the engine's audio service, dropping them while SFX_ENABLED is off.
 */
#include "ui/SoundSwitches.h"

#include "platform/scene/Engine.h"
#include "platform/services/Audio.h"

namespace ember {

void SoundSwitches::PlaySFX(const std::string& clip) {
    if (*SFX_ENABLED) Engine::Current().GetServices().audio.PlayOneShot(clip);
}

}  // namespace ember
