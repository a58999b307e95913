#pragma once

#include "platform/PerRun.h"
#include "platform/scene/Component.h"
#include "ui/Ticker.h"

namespace ember {

class RoomScript;
class TweenHandler;

/// The coffee cup that pops up on the camp screen and offers an hour's production boost for a video.
class BoosterButtonScript : public Component {
public:
    // In seconds.
    static constexpr float CHECK_TIMEOUT = 15;
    static constexpr float BOOSTER_COOLDOWN = 60;
    static constexpr int BOOSTER_EFFECT_DURATION = 3600;

    explicit BoosterButtonScript(RoomScript& camp) : roomScript(camp) {}

    /// Offers the booster, or takes the offer back when there is no video.
    void Check();
    void OnTap();
    void OnConfirm();
    void OnAdComplete();
    void OnAdFailed();

private:
    void Build() override;
    void Update(float deltaTime) override;
    void ResetCooldown();

    /// Outlives the screen, so that leaving the camp is no way round it.
    static inline PerRun<float> cooldown;

    Object* boosterButtonContainer = nullptr;
    RoomScript& roomScript;
    TweenHandler* tweenHandler = nullptr;
    Ticker counter{CHECK_TIMEOUT};
    bool bHasReward = false;
};

}  // namespace ember
