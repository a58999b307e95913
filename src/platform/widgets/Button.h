#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Control.h"

namespace ember {

/// What a button does: a handler, and its name for the driver.
struct Action {
    std::string name;
    std::function<void()> run;
};

/// The action that calls `target->Handler(arguments...)`, for as long as the target lives.
#define HANDLER_OF(target, Handler, ...)                                                                \
    (::ember::Action{#Handler, [handle_ = ::ember::Handle(target) __VA_OPT__(, bound_ = __VA_ARGS__)] { \
                         if (handle_) handle_->Handler(__VA_OPT__(bound_));                             \
                     }})

/// The action that calls this component's own handler, with at most one argument.
#define HANDLER(Handler, ...) HANDLER_OF(this, Handler __VA_OPT__(, ) __VA_ARGS__)

/// Runs its action when its object's rectangle is tapped.
class Button : public Control {
public:
    Action action;
    bool bInteractable = true;  ///< off, it still stops the tap but does nothing
    bool bGives = true;         ///< it shrinks a little under the finger

    explicit Button(Action buttonAction = {});

    /// Adds something to run after the action.
    void AddListener(std::function<void()> listener);

    bool WantsTaps() const override { return true; }
    void OnPress(bool bDown) override;
    void OnTap() override;

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace ember
