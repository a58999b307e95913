#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace ember {

class TweenHandler;

/// What every popup does: it covers its parent, dims the screen, springs open and shrinks away.
/// Nothing under it takes a tap, and neither does the popup itself once it is closing.
/// A pooled popup derives from Pooled<X, Popup>; one that belongs to its scene derives from this.
class Popup : public Component {
public:
    using Callback = std::function<void()>;

    static constexpr float TWEEN_SECONDS = 0.25f;

    /// Ends the closing.
    virtual void HideUI() { SetActive(false); }

protected:
    /// Makes the popup's contents.
    virtual void BuildContents() = 0;

    void Open();
    /// Starts the shrink, silently.
    void Shrink();
    /// What a button does: its click (a second choice has the alternate one), the shrink, and its callback.
    void Close(const Callback& callback = {});
    void CloseAlt(const Callback& callback = {});

    TweenHandler* tweenHandler = nullptr;

private:
    void Build() final;
    void Draw(Painter& painter) override;
    void Dismiss(Callback callback);
};

}  // namespace ember
