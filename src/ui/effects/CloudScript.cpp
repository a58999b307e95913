/*
 * Loops a drift: Travel moves the object to the destination, and its completion calls Reset, which
 * jumps to the start and travels again.
 */
#include "ui/effects/CloudScript.h"

#include "platform/scene/Object.h"
#include "ui/TweenHandler.h"

namespace ember {

void CloudScript::Awake() {
    tweenHandler = &GetObject().Add<TweenHandler>();
}

void CloudScript::Travel() {
    constexpr float SHORTEST_SHARE = 0.1f;
    // At 95% of destX the share would be 0.05; the floor makes it 0.1.
    tweenHandler->moveDuration = duration * std::max(SHORTEST_SHARE, 1 - GetObject().position.x / destX);
    tweenHandler->SetTargetPos(destX, destY);
    tweenHandler->onCompleteCallback = Bind(this, &CloudScript::Reset);
}

void CloudScript::Reset() {
    tweenHandler->SetPosX(startX);
    tweenHandler->SetPosY(startY);
    Travel();
}

}  // namespace ember
