#pragma once

#include <functional>

#include "platform/Geometry.h"
#include "platform/scene/Component.h"

namespace ember {

/// Moves, scales, fades and turns the object that it is added to, on the fixed step and only while the object
/// is active. "Set" jumps and "SetTarget" starts a tween; when every tween has arrived the callback runs,
/// once.
class TweenHandler : public Component {
public:
    using OnTweenHandlerComplete = std::function<void()>;

    enum Transition {
        TRANSITION_LINEAR,
        TRANSITION_EASE_IN_OUT,
        TRANSITION_EASE_IN,
        TRANSITION_EASE_OUT,
        TRANSITION_ELASTIC_OUT,
    };

    // Durations, in seconds.
    float moveDuration = 0.2f;
    float scaleSpeed = 0.2f;
    float alphaSpeed = 0.2f;
    float rotationDuration = 1;

    float rotationSpeed = 360;                  ///< degrees a second
    Transition transition = TRANSITION_LINEAR;  ///< of position and scale
    Transition alphaTransition = TRANSITION_LINEAR;
    OnTweenHandlerComplete onCompleteCallback;
    Vec2 origPos;  ///< home: where the object stood when the handler was added

    void SetTargetPos(float x, float y);
    void SetPos(float x, float y);
    void SetPosX(float x);
    void SetPosY(float y);
    void DisplacePos(float dx, float dy);
    void DisplaceTargetPos(float dx, float dy);
    void SetToOrigPos() { SetPos(origPos.x, origPos.y); }
    void GoToOrigPos() { SetTargetPos(origPos.x, origPos.y); }
    void ResetOrigPos() { origPos = GetPos(); }
    Vec2 GetPos() const;
    float GetTargetX() const { return position_.target.x; }
    float GetTargetY() const { return position_.target.y; }

    void SetTargetScale(Vec2 scale, float seconds);
    void SetTargetScale(Vec2 scale) { SetTargetScale(scale, scaleSpeed); }
    void SetScale(Vec2 scale);

    void SetTargetAlpha(float alpha, float seconds);
    void SetAlpha(float alpha);
    float GetTargetAlpha() const { return targetAlpha; }

    void SetRotationZ(float angle);
    void SetTargetRotationZ(float angle, float seconds);
    void SetTargetRotationZ(float angle) { SetTargetRotationZ(angle, rotationDuration); }

    /// Holds every tween back for that long.
    void SetDelay(float seconds);
    /// Jumps to every target. A callback that is still set runs on the next step.
    void Stop();
    void Pause() { bPaused = true; }
    void Resume() { bPaused = false; }
    bool IsComplete() const { return bComplete; }

    void Step();

    static float LinearTween(float time, float startValue, float deltaValue, float duration);
    static float EaseInOut(float time, float startValue, float deltaValue, float duration);
    static float EaseIn(float time, float startValue, float deltaValue, float duration);
    static float EaseOut(float time, float startValue, float deltaValue, float duration);
    static float ElasticOut(float time, float startValue, float deltaValue, float duration);

private:
    /// The position's tween, or the scale's.
    struct Channel {
        Vec2 start;
        Vec2 target;
        Vec2 written;
        float time = 0;
        bool bRunning = false;
    };

    void Build() override;
    void FixedUpdate() override { Step(); }
    void Begin(Channel& channel, Vec2 from, Vec2 to);
    void StepChannel(Channel& channel, float duration, Vec2& value) const;
    void StepAlpha();
    void StepRotation();

    Channel position_;
    Channel scale_;
    float startAlpha = 0;
    float targetAlpha = 1;
    float alphaTime = 0;
    float targetRotationZ = 0;
    float rotTime = 0;
    float delay = 0;
    bool bUpdateAlpha = false;
    bool bUpdateRot = false;
    bool bComplete = false;
    bool bPaused = false;
};

/// How a panel or a list comes on screen: from `offset` away to its home, fading in or not.
struct Entrance {
    Vec2 offset;
    float seconds = 0.25f;
    TweenHandler::Transition transition = TweenHandler::TRANSITION_EASE_OUT;
    float fadeSeconds = 0;
    float delay = 0;
};

/// Home stays where it was, so opening a panel again in the middle of its entrance cannot shift it.
void SlideIn(TweenHandler& tween, const Entrance& entrance);

}  // namespace ember
