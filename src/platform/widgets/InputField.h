#pragma once

#include <string>
#include <vector>

#include "platform/scene/Control.h"
#include "platform/widgets/Label.h"

namespace ember {

/// One line of text that the player types, once a tap has given it the keyboard. The caret stands between
/// the letters that the player sees, where the next one goes in any script; Left and Right move it to the
/// next such place on the screen, Home and End to the text's start and end. A line too long for the field
/// keeps its size and scrolls, so that the caret stays in view.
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
    /// Sets the letters on one line at the style's size, and scrolls it to keep the caret in view.
    void FitLine();
    std::size_t CaretBreak() const;
    /// Where the caret stands, from the label's left.
    float CaretOnLabel();
    /// The place between letters nearest to the caret's left or right on the screen; the caret's own if
    /// there is none.
    std::size_t Beside(bool bLeft);

    std::string placeholderText_;
    TextStyle style_;
    Object* line_ = nullptr;  ///< cuts off what has scrolled out of the field
    Label* label_ = nullptr;
    Label* placeholder_ = nullptr;
    std::u32string letters_;
    std::vector<std::size_t> breaks_{0};  ///< of `letters_`, between the letters that the player sees
    std::size_t caret_ = 0;               ///< into `letters_`, at one of the breaks
    float scroll_ = 0;                    ///< the label's left edge from the line's
    float blink_ = 0;
};

}  // namespace ember
