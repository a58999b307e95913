/*
 * Takes a popup through its life: built once and left hidden, sprung open from zero scale, then
 * shrunk until the tween's completion calls HideUI. Build makes the tween handler, so it must run
 * before Open or Shrink.
 */
#include "ui/popups/Popup.h"

#include "platform/scene/Painter.h"
#include "ui/AssetManager.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Palette.h"

namespace ember {
namespace {

constexpr float DIMMING = 0.72f;

}  // namespace

void Popup::Build() {
    Object& object = GetObject();
    object.bStretch = true;
    object.blocking = Object::Blocking::Screen;
    tweenHandler = &object.Add<TweenHandler>();
    BuildContents();
    SetActive(false);
}

void Popup::Open() {
    GetObject().position = {};
    GetObject().bInteractive = true;
    // Shrink leaves HideUI set here. Uncleared, it would hide the popup as soon as the opening
    // tween completed.
    tweenHandler->onCompleteCallback = nullptr;
    tweenHandler->transition = TweenHandler::TRANSITION_ELASTIC_OUT;
    tweenHandler->SetScale({0, 0});
    tweenHandler->SetTargetScale({1, 1}, TWEEN_SECONDS);
    SetActive(true);
}

void Popup::Shrink() {
    GetObject().bInteractive = false;
    tweenHandler->transition = TweenHandler::TRANSITION_EASE_IN;
    tweenHandler->SetTargetScale({0, 0}, TWEEN_SECONDS);
    tweenHandler->onCompleteCallback = Bind(this, &Popup::HideUI);
}

void Popup::Close(const Callback& callback) {
    AssetManager::PlayClickSFX();
    Dismiss(callback);
}

void Popup::CloseAlt(const Callback& callback) {
    AssetManager::PlayClickAltSFX();
    Dismiss(callback);
}

// Takes a copy of the callback, which may show this popup again with another.
void Popup::Dismiss(Callback callback) {
    // The shrink starts first, so that a callback which opens this popup again has the last word.
    Shrink();
    if (callback) callback();
}

void Popup::Draw(Painter& painter) {
    // An elastic ease overshoots its target: at scale 1.1 the alpha would be 0.79 instead of 0.72
    // without the clamp.
    const float openness = std::clamp(GetObject().scale.x, 0.0f, 1.0f);
    painter.AddOnScreen({.rect = SCREEN_RECT, .color = theme::INK.WithAlpha(DIMMING * openness)});
}

}  // namespace ember
