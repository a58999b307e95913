#pragma once

#include "platform/scene/Component.h"

namespace ember {

class TweenHandler;

/// The base of the camp's two tabs: it fades and slides their content in and out.
class MenuPanel : public Component {
public:
    void Show();
    void Hide();
    void HideUI();

protected:
    /// Redraws the camp that the panel is opening over.
    virtual void RefreshCamp() = 0;

    /// The content that moves. The subclass's Build makes it, at its home position.
    Object* container = nullptr;

private:
    void Init();

    TweenHandler* tweenHandler = nullptr;
};

}  // namespace ember
