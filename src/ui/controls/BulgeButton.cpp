/*
 * Plays a two-stage tap animation. Bulge tweens the scale to 1.2 and raises bEnlarge, Update
 * watches for that scale and starts the way back to 1, and the end of that second tween calls Tap,
 * which runs onButtonTap.
 */
#include "ui/controls/BulgeButton.h"

#include "platform/scene/Object.h"
#include "platform/widgets/Button.h"
#include "ui/TweenHandler.h"

namespace ember {
namespace {

constexpr float SECONDS = 0.1f;

}  // namespace

void BulgeButton::Build() {
    tweenHandler = &GetObject().Add<TweenHandler>();
}

void BulgeButton::Awake() {
    if (auto* button = GetObject().GetComponent<Button>())
        button->AddListener(Bind(this, &BulgeButton::OnTap));
}

void BulgeButton::Bulge() {
    bEnlarge = true;
    tweenHandler->SetScale(GetObject().scale);
    tweenHandler->SetTargetScale({targetBulge, targetBulge}, SECONDS);
}

void BulgeButton::Update(float /*deltaTime*/) {
    // The swell counts as over when scale.x equals targetBulge exactly.
    if (!bEnlarge || GetObject().scale.x != targetBulge) return;
    bEnlarge = false;
    tweenHandler->SetTargetScale({1, 1}, SECONDS);
    // Set on the return leg, so that onButtonTap waits for it.
    tweenHandler->onCompleteCallback = Bind(this, &BulgeButton::Tap);
}

void BulgeButton::Tap() {
    if (onButtonTap) onButtonTap();
}

void BulgeButton::Reset() {
    bEnlarge = false;
    tweenHandler->SetScale({1, 1});
    tweenHandler->onCompleteCallback = nullptr;
}

}  // namespace ember
