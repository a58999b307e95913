/*
 * Opens and closes a panel by tweening its container. Show fades and slides it up to its home
 * position; Hide does the reverse, and HideUI deactivates the panel once that tween has ended.
 */
#include "ui/controls/MenuPanel.h"

#include "ui/AssetManager.h"
#include "ui/TweenHandler.h"

namespace ember {
namespace {

constexpr float SINK = 50;
constexpr float FADE_SECONDS = 0.25f;
constexpr Entrance RISING{.offset = {0, -SINK},
                          .seconds = 0.2f,
                          .transition = TweenHandler::TRANSITION_LINEAR,
                          .fadeSeconds = FADE_SECONDS};

}  // namespace

void MenuPanel::Init() {
    // Show, Hide and HideUI each call this first, so any of them may come first; container must
    // exist by then.
    if (!tweenHandler) tweenHandler = &container->Add<TweenHandler>();
}

void MenuPanel::Show() {
    Init();
    RefreshCamp();
    tweenHandler->onCompleteCallback = nullptr;  // a closing that is under way is called off
    container->blocking = Object::Blocking::None;
    SlideIn(*tweenHandler, RISING);
    SetActive(true);
    AssetManager::PlayClickSFX();
}

void MenuPanel::Hide() {
    Init();
    AssetManager::PlayClickSFX();
    container->blocking = Object::Blocking::Never;  // the buttons that it covered work again at once
    tweenHandler->SetTargetAlpha(0, FADE_SECONDS);
    tweenHandler->SetTargetPos(tweenHandler->origPos.x, tweenHandler->origPos.y - SINK);
    // Deactivation waits for the tween, or the fade would not be seen.
    tweenHandler->onCompleteCallback = Bind(this, &MenuPanel::HideUI);
}

void MenuPanel::HideUI() {
    Init();
    tweenHandler->SetAlpha(0);
    SetActive(false);
}

}  // namespace ember
