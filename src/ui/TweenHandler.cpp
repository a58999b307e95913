/*
 * Animates an object's position, scale, alpha and rotation, one fixed step at a time. The
 * SetTarget methods record a start and a target and clear bComplete, which wakes Step; Step first
 * uses up the delay, then advances each running tween and runs the callback once none is left.
 * Position and scale share the Channel code, alpha follows the same curves by itself, and rotation
 * turns at a constant speed. Durations and transitions are read on each step, so a change to them
 * also affects a tween under way.
 */
#include "ui/TweenHandler.h"

#include "platform/scene/Engine.h"

namespace ember {
namespace {

constexpr float STEP = Engine::FIXED_STEP;

float Eased(TweenHandler::Transition transition, float time, float start, float target, float duration) {
    // Indexed by Transition, so the order must match the enum.
    static constexpr float (*CURVES[])(float, float, float, float) = {
        TweenHandler::LinearTween, TweenHandler::EaseInOut, TweenHandler::EaseIn, TweenHandler::EaseOut,
        TweenHandler::ElasticOut};
    // Returns the exact target at the end, which the equality tests for arrival rely on. It also
    // keeps a duration of 0 from reaching the divisions.
    return time >= duration ? target : CURVES[transition](time, start, target - start, duration);
}

}  // namespace

float TweenHandler::LinearTween(float time, float startValue, float deltaValue, float duration) {
    return startValue + deltaValue * time / duration;
}

// w runs from 0 to 2. The halves meet at w = 1, where both give 1 and so half of deltaValue; at w
// = 2 the second gives 2, the whole of it.
float TweenHandler::EaseInOut(float time, float startValue, float deltaValue, float duration) {
    const float w = time / (duration / 2);
    return startValue + deltaValue / 2 * (w < 1 ? w * w : 1 - (w - 1) * (w - 3));
}

float TweenHandler::EaseIn(float time, float startValue, float deltaValue, float duration) {
    const float u = time / duration;
    return startValue + deltaValue * u * u;
}

float TweenHandler::EaseOut(float time, float startValue, float deltaValue, float duration) {
    const float u = time / duration;
    return startValue - deltaValue * u * (u - 2);
}

// Reaches the target at half time, overshoots and comes back: u = 0.75 gives 0.75 * 1.5 = 1.125 of
// the way, and u = 1 gives exactly 1.
float TweenHandler::ElasticOut(float time, float startValue, float deltaValue, float duration) {
    const float u = time / duration;
    return startValue + deltaValue * u * (u <= 0.5f ? 2 : 2 - 2 * (u - 0.5f));
}

void TweenHandler::Build() {
    const Object& object = GetObject();
    origPos = position_.target = position_.written = object.position;
    scale_.target = scale_.written = object.scale;
    targetAlpha = object.alpha;
}

Vec2 TweenHandler::GetPos() const {
    return GetObject().position;
}

// Replaces the whole channel, which also puts its time back to 0.
void TweenHandler::Begin(Channel& channel, Vec2 from, Vec2 to) {
    channel = {.start = from, .target = to, .written = from, .bRunning = true};
    bComplete = false;
}

void TweenHandler::SetTargetPos(float x, float y) {
    Begin(position_, GetPos(), {x, y});
}

// The jump also starts a tween to the same spot. That drops any earlier movement and clears
// bComplete, so a callback that is set still gets its turn.
void TweenHandler::SetPos(float x, float y) {
    GetObject().position = {x, y};
    SetTargetPos(x, y);
}

// Moves one axis without restarting the tween. Written and target now agree on x, so a curve other
// than the spring leaves x alone while y carries on.
void TweenHandler::SetPosX(float x) {
    GetObject().position.x = position_.target.x = position_.written.x = x;
}

void TweenHandler::SetPosY(float y) {
    GetObject().position.y = position_.target.y = position_.written.y = y;
}

// Counts from the target, not from where the object is now, so calls during a tween add up: a
// target of 100 displaced twice by 20 becomes 140.
void TweenHandler::DisplacePos(float dx, float dy) {
    SetPos(position_.target.x + dx, position_.target.y + dy);
}

void TweenHandler::DisplaceTargetPos(float dx, float dy) {
    SetTargetPos(position_.target.x + dx, position_.target.y + dy);
}

void TweenHandler::SetTargetScale(Vec2 scale, float seconds) {
    scaleSpeed = seconds;
    Begin(scale_, scale_.written, scale);
}

void TweenHandler::SetScale(Vec2 scale) {
    GetObject().scale = scale_.start = scale_.target = scale_.written = scale;
}

void TweenHandler::SetTargetAlpha(float alpha, float seconds) {
    startAlpha = GetObject().alpha;
    targetAlpha = alpha;
    alphaSpeed = seconds;
    alphaTime = 0;
    bUpdateAlpha = true;
    bComplete = false;
}

void TweenHandler::SetAlpha(float alpha) {
    GetObject().alpha = startAlpha = targetAlpha = alpha;
}

void TweenHandler::SetRotationZ(float angle) {
    GetObject().rotation = targetRotationZ = angle;
}

void TweenHandler::SetTargetRotationZ(float angle, float seconds) {
    targetRotationZ = angle;
    rotationDuration = seconds;
    rotTime = 0;
    bUpdateRot = true;
    bComplete = false;
}

// Clearing bComplete lets Step count the delay down even when nothing is moving, so a delay alone
// can serve as a timer for the callback.
void TweenHandler::SetDelay(float seconds) {
    delay = seconds;
    bComplete = false;
}

void TweenHandler::Stop() {
    SetPos(position_.target.x, position_.target.y);
    SetScale(scale_.target);
    SetRotationZ(targetRotationZ);
    SetAlpha(targetAlpha);
}

void TweenHandler::Step() {
    if (bPaused || bComplete || !IsActive()) return;
    delay = std::max(0.0f, delay - STEP);
    if (delay > 0) return;

    StepChannel(position_, moveDuration, GetObject().position);
    StepChannel(scale_, scaleSpeed, GetObject().scale);
    StepAlpha();
    StepRotation();

    bComplete = !position_.bRunning && !scale_.bRunning && !bUpdateAlpha && !bUpdateRot;
    // Cleared first, so that the callback can start the next tween and set its own.
    if (bComplete && onCompleteCallback) std::exchange(onCompleteCallback, nullptr)();
}

void TweenHandler::StepChannel(Channel& channel, float duration, Vec2& value) const {
    if (!channel.bRunning) return;
    // A spring passes through its target on the way, so only its time can end it.
    const bool bSpring = transition == TRANSITION_ELASTIC_OUT;
    // Arrival is noticed on the step after the target was written, so the object shows its final
    // place before the callback runs.
    if (!bSpring && channel.written == channel.target) {
        channel.bRunning = false;
        return;
    }
    channel.time += STEP;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (!bSpring && channel.written.*axis == channel.target.*axis) continue;
        channel.written.*axis =
            Eased(transition, channel.time, channel.start.*axis, channel.target.*axis, duration);
    }
    // Overwrites whatever else has set the object's value during the tween; the setters avoid this
    // by updating `written` too.
    value = channel.written;
    if (bSpring && channel.time >= duration) channel.bRunning = false;
}

void TweenHandler::StepAlpha() {
    if (!bUpdateAlpha) return;
    float& alpha = GetObject().alpha;
    const bool bSpring = alphaTransition == TRANSITION_ELASTIC_OUT;
    if (!bSpring && alpha == targetAlpha) {
        bUpdateAlpha = false;
        return;
    }
    alphaTime += STEP;
    alpha = Eased(alphaTransition, alphaTime, startAlpha, targetAlpha, alphaSpeed);
    if (bSpring && alphaTime >= alphaSpeed) bUpdateAlpha = false;
}

void TweenHandler::StepRotation() {
    if (!bUpdateRot) return;
    float& angle = GetObject().rotation;
    if (angle == targetRotationZ) {
        bUpdateRot = false;
        return;
    }
    const float turn = STEP * rotationSpeed;
    // Turns by at most one step's worth and never past the target. Angles are not wrapped: from
    // 350 to 10 it goes back through 340 degrees.
    angle = std::clamp(targetRotationZ, angle - turn, angle + turn);
    rotTime += STEP;
    // The time limit ends the turn even short of its target, so rotationSpeed * rotationDuration
    // has to cover the angle.
    if (rotTime >= rotationDuration) bUpdateRot = false;
}

void SlideIn(TweenHandler& tween, const Entrance& entrance) {
    tween.transition = entrance.transition;
    tween.moveDuration = entrance.seconds;
    tween.SetDelay(entrance.delay);
    // Order matters: this makes home the target, DisplacePos counts from that target, and
    // GoToOrigPos then starts the way back. With home at (0, 0) and an offset of (0, -100), the
    // object waits out the delay at (0, -100) and slides up.
    tween.SetToOrigPos();
    tween.DisplacePos(entrance.offset.x, entrance.offset.y);
    tween.GoToOrigPos();
    if (entrance.fadeSeconds > 0) {
        tween.SetAlpha(0);
        tween.SetTargetAlpha(1, entrance.fadeSeconds);
    }
}

}  // namespace ember
