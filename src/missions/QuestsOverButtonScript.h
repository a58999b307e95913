#pragma once

#include "platform/scene/Component.h"
#include "ui/Ticker.h"

namespace ember {

class TweenHandler;

/// Pops up in the camp once a mission is over, and leads to the board.
class QuestsOverButtonScript : public Component {
public:
    /// Seconds between two looks at the slots.
    static constexpr float CHECK_TIMEOUT = 2;

    void Check();
    void OnTap();
    void Hide();

private:
    void Build() override;
    void Update(float deltaTime) override;

    Object* questsOverButtonContainer = nullptr;
    TweenHandler* tweenHandler = nullptr;
    Ticker counter{CHECK_TIMEOUT};
};

}  // namespace ember
