#pragma once

#include <string_view>

#include "platform/Sprite.h"
#include "platform/widgets/Button.h"

namespace ember {

class Image;
class Label;

/// Green buys or confirms, orange opens, grey cannot be used now, red closes or destroys, slate is a second
/// choice.
enum class Tone { Green, Orange, Grey, Red, Slate, Gold, Blue, Dark };

/// A button in the game's look. The parts that its kind lacks are null.
class PushButton : public Button {
public:
    Image* face = nullptr;
    Image* icon = nullptr;
    Label* caption = nullptr;
    Label* detail = nullptr;

    PushButton(Tone tone, Action buttonAction);

    static Sprite FaceOf(Tone tone);
    static Image* AddFace(Object& object, Tone tone);

    void SetTone(Tone tone);
    /// Green or grey. A grey button still answers, if only to say why not.
    void SetAffordable(bool bAffordable) { SetTone(bAffordable ? Tone::Green : Tone::Grey); }

private:
    void Build() override;

    Tone firstTone_;
};

/// Names a widget's part after the field that it is bound to: `costText = Named("costText", button->detail)`.
template <class Part>
Part* Named(std::string_view name, Part* part) {
    part->GetObject().name = name;
    return part;
}

}  // namespace ember
