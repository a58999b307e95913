#pragma once

#include "platform/scene/Persistent.h"
#include "ui/SoundSwitches.h"

namespace ember {

/// The sound effects by their use. Its object is never active: idle pooled objects are parked under it.
/// (Pictures need no registry: a Sprite names its file under assets/art.)
class AssetManager : public Persistent<AssetManager> {
public:
    static Object& Parking() { return GetInstance().GetObject(); }

    static void PlayClickSFX() { SoundSwitches::PlaySFX("sfxButtonClick"); }
    /// Refusals and second choices.
    static void PlayClickAltSFX() { SoundSwitches::PlaySFX("sfxButtonClickAlt"); }
    static void PlayTapSFX() { SoundSwitches::PlaySFX("sfxTap"); }
    static void PlayBuySFX() { SoundSwitches::PlaySFX("sfxBuy"); }
    static void PlayAchievementSFX() { SoundSwitches::PlaySFX("sfxAchievement"); }
    static void PlayAchievementAltSFX() { SoundSwitches::PlaySFX("sfxAchievementAlt"); }
    static void PlayPowerDownSFX() { SoundSwitches::PlaySFX("sfxPowerDown"); }
    static void PlayGunfireSFX() { SoundSwitches::PlaySFX("sfxGunfire"); }
    static void PlayExplosionSFX() { SoundSwitches::PlaySFX("sfxExplosion"); }
    static void PlaySummonSFX() { SoundSwitches::PlaySFX("sfxSummon"); }
    static void PlayWalkingSFX() { SoundSwitches::PlaySFX("sfxWalking"); }

private:
    void Build() override { SetActive(false); }
};

}  // namespace ember
