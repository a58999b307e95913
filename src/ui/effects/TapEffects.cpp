/*
 * Runs three pooled effects as chains of tween phases. Each Init sets the starting state, starts
 * the first tweens and names the next phase through Then; the last phase leads to HideUI. As the
 * objects are reused, an Init must restore whatever an earlier run changed.
 */
#include "ui/effects/TapEffects.h"

#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr float QUICK = 0.25f;
constexpr float SLOW = 0.5f;

}  // namespace

void TapCircleScript::Build() {
    GetObject().size = {48, 48};
    GetObject().Add<Image>("tapRing");
}

void TapCircleScript::Init(float posX, float posY) {
    tweenHandler->SetPos(posX, posY);
    tweenHandler->SetAlpha(1);
    // Undoes the 2.5 scale at which an earlier run ended. The 48-unit ring grows to 96, then to
    // 120 while it fades.
    tweenHandler->SetScale({0, 0});
    tweenHandler->SetTargetScale({2, 2}, QUICK);
    Then(&TapCircleScript::Hide);
    SetActive(true);
}

void TapCircleScript::Hide() {
    tweenHandler->SetTargetScale({2.5f, 2.5f}, QUICK);
    tweenHandler->SetTargetAlpha(0, QUICK);
    Then(&TapCircleScript::HideUI);
}

void ItemDropScript::Build() {
    const auto drop =
        theme::Stat(GetObject(), "itemText", {44, 0, 200, 36}, {}, theme::HEADING.Outlined(), "itemIcon");
    itemIcon = drop.icon;
    itemText = drop.text;
}

// The quest map turns its drops green; the camp's must not stay so.
void ItemDropScript::OnHandOut() {
    itemText->style.color = theme::ORANGE;
}

void ItemDropScript::Init(float posX, float posY, Sprite icon, std::string text) {
    constexpr float RISE = 50;
    Init(posX, posY, std::move(icon), std::move(text), RISE, 1, SLOW);
    // Comes after the longer Init, which passes 0.5 as the time of the scaling as well as of the
    // move.
    tweenHandler->scaleSpeed = QUICK;
}

void ItemDropScript::Init(float posX, float posY, Sprite icon, std::string text, float deltaY, float scale,
                          float moveDuration) {
    itemIcon->sprite = std::move(icon);
    itemText->text = std::move(text);
    tweenHandler->transition = TweenHandler::TRANSITION_EASE_OUT;
    tweenHandler->moveDuration = moveDuration;
    tweenHandler->SetPos(posX, posY);
    tweenHandler->SetTargetPos(posX, posY + deltaY);
    // The previous run ended flattened at {1, 0}, so the pop-up has to start from zero again.
    // Alpha is not touched in any phase here.
    tweenHandler->SetScale({0, 0});
    tweenHandler->SetTargetScale({scale, scale}, moveDuration);
    Then(&ItemDropScript::FadeOut);
    // Activated last, when position, scale and contents are already set.
    SetActive(true);
}

void ItemDropScript::FadeOut() {
    // Only the height goes to 0, so the drop folds flat instead of shrinking to a point.
    tweenHandler->SetTargetScale({1, 0}, SLOW);
    Then(&ItemDropScript::HideUI);
}

void TextDropScript::Build() {
    const auto drop =
        theme::Stat(GetObject(), "itemText", {30, 0, 170, 28}, {}, theme::STRONG.Outlined(), "itemIcon");
    itemIcon = drop.icon;
    itemText = drop.text;
}

void TextDropScript::Init(float posX, float posY, Sprite icon, std::string text) {
    constexpr float FALL = 30;
    itemIcon->sprite = std::move(icon);
    itemText->text = std::move(text);
    tweenHandler->transition = TweenHandler::TRANSITION_EASE_OUT;
    tweenHandler->moveDuration = QUICK;
    tweenHandler->SetPos(posX, posY);
    // FadeOut left alpha at 0; without this a reused drop would be invisible.
    tweenHandler->SetAlpha(1);
    tweenHandler->SetScale({1, 1});
    tweenHandler->SetTargetPos(posX, posY - FALL);
    Then(&TextDropScript::FadeOut);
    SetActive(true);
}

void TextDropScript::FadeOut() {
    constexpr float READING_TIME = 1;
    // The delay stays on the handler until OnRecall sets it back to 0, so the next run's fall does
    // not wait.
    tweenHandler->SetDelay(READING_TIME);
    tweenHandler->SetTargetAlpha(0, QUICK);
    Then(&TextDropScript::HideUI);
}

}  // namespace ember
