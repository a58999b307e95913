#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace ember {

class TweenHandler;

/// Makes the button of its object swell for a moment when it is tapped.
class BulgeButton : public Component {
public:
    using OnBulgeButtonTap = std::function<void()>;

    /// Runs when the button is back at rest.
    OnBulgeButtonTap onButtonTap;

    void OnTap() { Bulge(); }
    void Bulge();
    void Tap();
    void Reset();

private:
    static constexpr float targetBulge = 1.2f;

    void Build() override;
    void Awake() override;
    void Update(float deltaTime) override;

    TweenHandler* tweenHandler = nullptr;
    bool bEnlarge = false;
};

}  // namespace ember
