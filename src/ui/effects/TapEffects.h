#pragma once

#include <string>

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Pooled.h"
#include "ui/TweenHandler.h"

namespace ember {

/// A short animation that returns to its pool by itself. Take one, give it a parent, and call its Init.
template <class T>
class Effect : public Pooled<T> {
protected:
    /// Ends the running phase with `next`.
    void Then(void (T::*next)()) { tweenHandler->onCompleteCallback = Bind(static_cast<T*>(this), next); }

    TweenHandler* tweenHandler = nullptr;

private:
    void OnCreate() override { tweenHandler = &this->GetObject().template Add<TweenHandler>(); }
    void OnRecall() override {
        tweenHandler->Stop();
        tweenHandler->SetDelay(0);
    }
};

/// The ring that springs up under a tap.
class TapCircleScript : public Effect<TapCircleScript> {
public:
    static constexpr int POOL_SIZE = 8;

    void Init(float posX, float posY);
    void Hide();

private:
    void Build() override;
};

/// An icon and an amount that pop up, rise and collapse.
class ItemDropScript : public Effect<ItemDropScript> {
public:
    static constexpr int POOL_SIZE = 1;

    Image* itemIcon = nullptr;
    Label* itemText = nullptr;

    void Init(float posX, float posY, Sprite icon, std::string text);
    void Init(float posX, float posY, Sprite icon, std::string text, float deltaY, float scale,
              float moveDuration);
    void FadeOut();

private:
    void Build() override;
    void OnHandOut() override;
};

/// The income that drops in under the camp's top bar, waits and fades.
class TextDropScript : public Effect<TextDropScript> {
public:
    static constexpr int POOL_SIZE = 1;

    Image* itemIcon = nullptr;
    Label* itemText = nullptr;

    void Init(float posX, float posY, Sprite icon, std::string text);
    void FadeOut();

private:
    void Build() override;
};

}  // namespace ember
