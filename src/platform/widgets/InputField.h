#pragma once

#include <string>

#include "platform/scene/Control.h"
#include "platform/widgets/Label.h"

namespace ember {

/// One line of text that the player types, once a tap has given it the keyboard.
class InputField : public Control {
public:
    std::size_t characterLimit = 64;

    InputField(std::string placeholder, TextStyle style);

    const std::string& GetText() const { return label_->text; }

    bool WantsTaps() const override { return true; }
    bool WantsKeys() const override { return true; }
    void OnTap() override;
    void OnText(std::string_view utf8) override;
    void OnKey(Key key) override;

private:
    void Build() override;
    void Update(float deltaTime) override;
    void DrawOver(Painter& painter) override;
    void ShowLetters();

    std::string placeholderText_;
    TextStyle style_;
    Label* label_ = nullptr;
    Label* placeholder_ = nullptr;
    std::u32string letters_;
    std::size_t caret_ = 0;
    float blink_ = 0;
};

}  // namespace ember
